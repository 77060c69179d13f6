// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "tracker/calibracio.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/file_names.h"
#include "common/path_resolver.h"
#include "common/text.h"
#include "i18n/messages.h"
#include "tracker/punt_foto.h"

namespace padix::tracker {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSufixPrograma = "\\bin\\Marcam.exe";

std::size_t index(Control c) { return static_cast<std::size_t>(c); }

i16 arrodoneix(double v) {
  const auto r = try_i16(v);
  return r ? *r : i16{0};
}

bool executable(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string cami_programa_marcam(const PathResolver& paths, platform::Registry& registre,
                                 const std::string& carpeta_programa) {
  std::string carpeta = "..";
  if (const auto v = registre.read_value("HKEY_LOCAL_MACHINE", kClauPrograma, kValorPrograma)) {
    if (v->type != platform::RegistryValue::Type::String) return {};
    if (!trim(v->text).empty()) carpeta = trim(v->text);
  }
  for (char& ch : carpeta)
    if (ch == '\\') ch = '/';
  // The installation's registry is written once for every place it may be copied to: a
  // relative folder counts from the running program's.
  if (!is_absolute_name(carpeta)) carpeta = carpeta_programa + "/" + carpeta;
  carpeta = fs::path(carpeta).lexically_normal().string();
  while (carpeta.size() > 1 && carpeta.back() == '/') carpeta.pop_back();
  const std::string windows_name = carpeta + kSufixPrograma;
  const std::string local = paths.resolve(windows_name);
  if (executable(local)) return local;
  // "Marcam.exe" is "marcam" here, as every Windows program name.
  std::string stem = local;
  if (stem.size() > 4 && equals_ignore_case(stem.substr(stem.size() - 4), ".exe"))
    stem.resize(stem.size() - 4);
  const std::string folder = folder_part(stem);
  const std::string low = folder + "/" + lower(file_part(stem));
  const std::string found = paths.resolve(low);
  if (executable(found)) return found;
  // Installed under the package's own name, so the system's program folder holds no bare
  // "marcam".
  const std::string installed = folder + "/padix-" + lower(file_part(stem));
  return executable(installed) ? installed : found;
}

Calibracio::Calibracio(ServeisCalibracio s, VistaCalibracio& vista, std::string still_frame,
                       std::string carpeta_programa)
    : s_(s), vista_(vista), still_frame_(std::move(still_frame)),
      carpeta_programa_(std::move(carpeta_programa)) {
  toggles_[index(Control::amaga_fons)] = true;
}

double Calibracio::ara_s() { return static_cast<double>(s_.clock.now_ms()) / 1000.0; }

void Calibracio::obre() {
  vista_.desmarca_inversio();
  vista_.mostra_toggle(Control::amaga_fons, true);
  for (int k = 1; k <= 4; ++k) vista_.marcador(k, false, punts_.x[k - 1], punts_.y[k - 1]);
  vista_.tpunt(0, false, 0, 0);
  vista_.tpunt(1, false, 0, 0);
  vista_.mostra_imatge(false);
}

void Calibracio::tanca(bool dispositiu_present) {
  vista_.temporitzador(false);
  if (s_.captura.is_open()) tanca_captura();
  s_.calibratge.desa_inversio();
  if (dispositiu_present) s_.rastrejador.inicialitza(0);
}

bool Calibracio::premut(Control c) const { return toggles_[index(c)]; }

void Calibracio::posa(Control c, bool pressed) {
  if (toggles_[index(c)] == pressed) return;
  vista_.mostra_toggle(c, pressed);
  clic(c, pressed);
}

void Calibracio::clic(Control c, bool pressed) {
  toggles_[index(c)] = pressed;
  switch (c) {
    case Control::calibrar: clic_calibrar(); break;
    case Control::chkToggleAlarm: clic_test(); break;
    case Control::marcam_engega: clic_marcam(); break;
    case Control::amaga_fons: vista_.mostra_imatge(pressed); break;
    default: break;
  }
}

bool Calibracio::obre_captura() {
  if (s_.captura.start()) vista_.previsualitza(true);
  return s_.captura.is_open();
}

void Calibracio::tanca_captura() {
  vista_.previsualitza(false);
  s_.captura.stop();
}

void Calibracio::desa_fotograma() {
  // A failed grab leaves the previous still frame, which is then shown.
  s_.captura.save_frame_bmp(still_frame_);
}

void Calibracio::clic_calibrar() {
  vista_.cursor_espera(true);
  s_.rastrejador.finalitza();
  if (!s_.captura.is_open()) obre_captura();
  if (!s_.captura.is_open()) {
    s_.dialogs.message_box(missatge(Msg::MarcamNotStarted), "Padix", platform::MessageButtons::Ok,
                           platform::MessageIcon::None);
    posa(Control::calibrar, false);
    vista_.cursor_espera(false);
    return;
  }
  if (estat_ == "calibrar")
    acaba_calibracio();
  else
    comenca_calibracio();
  vista_.cursor_espera(false);
}

void Calibracio::comenca_calibracio() {
  vista_.habilita(Control::chkToggleAlarm, false);
  vista_.habilita(Control::marcam_engega, false);
  vista_.habilita(Control::webcam, false);
  desa_fotograma();
  tanca_captura();
  vista_.carrega_imatge(still_frame_);
  vista_.mostra_imatge(premut(Control::amaga_fons));
  marques_ = "0000";
  tocat_ = {};
  for (int k = 0; k < 4; ++k) {
    punts_.x[static_cast<std::size_t>(k)] = 320;
    punts_.y[static_cast<std::size_t>(k)] = 240;
    vista_.marcador(k + 1, false, 320, 240);
  }
  pas_ = 6;
  estat_ = "calibrar";
  vista_.color_calibrar(true);
}

void Calibracio::confirma_i_desa() {
  const auto r = s_.dialogs.message_box(missatge(Msg::AskCalibrationDone), "Padix", platform::MessageButtons::YesNo,
                                        platform::MessageIcon::Question);
  if (r != platform::MessageResult::Yes) return;
  // Only four marked corners that make a mapping replace the calibration in use.
  if (!(tocat_[0] && tocat_[1] && tocat_[2] && tocat_[3])) {
    s_.dialogs.message_box(missatge(Msg::MarcamNotCalibrated), "Padix", platform::MessageButtons::Ok,
                           platform::MessageIcon::None);
    return;
  }
  if (!s_.calibratge.mapatge_valid(punts_)) {
    s_.dialogs.message_box(kMissatgeInestable, "Padix", platform::MessageButtons::Ok,
                           platform::MessageIcon::None);
    return;
  }
  s_.calibratge.desa_punts(punts_);
  s_.calibratge.calcula_calibratge();
}

void Calibracio::acaba_calibracio() {
  vista_.color_calibrar(false);
  vista_.mostra_imatge(false);
  vista_.repinta();
  estat_.clear();
  confirma_i_desa();
  vista_.habilita(Control::chkToggleAlarm, true);
  vista_.habilita(Control::marcam_engega, true);
  vista_.habilita(Control::webcam, true);
}

void Calibracio::mostra_marcadors() {
  for (int k = 0; k < 4; ++k)
    vista_.marcador(k + 1, true, punts_.x[static_cast<std::size_t>(k)],
                    punts_.y[static_cast<std::size_t>(k)]);
}

void Calibracio::premsa(double x, double y) {
  if (estat_ != "calibrar") return;
  vista_.esborra_dibuixos();
  if (x == 0 || y == 0) return;
  const i16 h = arrodoneix(round_half_even(x));
  const i16 v = arrodoneix(round_half_even(y));
  vista_.lectures(x, y, h, v);
  vista_.quadrat(h, v, kGroc);
  processa(h, v, false);
}

void Calibracio::processa(i16 h, i16 v, bool rastrejador) {
  if (pas_ == 6) {
    int q;
    if (v < 240)
      q = h <= 320 ? 0 : 1;
    else
      q = h >= 320 ? 2 : 3;
    const auto k = static_cast<std::size_t>(q);
    const bool top = q <= 1, left = q == 0 || q == 3;
    const i16 old_x = punts_.x[k], old_y = punts_.y[k];
    if (top ? v < punts_.y[k] : v > punts_.y[k]) punts_.y[k] = v;
    if (left ? h < punts_.x[k] : h > punts_.x[k]) punts_.x[k] = h;
    if (punts_.x[k] != old_x || punts_.y[k] != old_y) tocat_[k] = true;
    mostra_marcadors();
  }
  const double tolerancia = round_half_even(leading_number(vista_.v_pixel()));
  if (std::abs(h - darrera_h_) > tolerancia || std::abs(v - darrera_v_) > tolerancia) {
    darrera_h_ = h;
    darrera_v_ = v;
    darrer_moviment_ = ara_s();
    return;
  }
  if (rastrejador && !(ara_s() - darrer_moviment_ > leading_number(vista_.v_temps()))) return;
  if (pas_ >= 1 && pas_ <= 4) {
    const auto k = static_cast<std::size_t>(pas_ - 1);
    punts_.x[k] = h;
    punts_.y[k] = v;
    vista_.marcador(pas_, true, h, v);
    marques_[k] = '1';
    tocat_[k] = true;
    vista_.color_boto(pas_, false);
    pas_ = 5;
    darrera_h_ = darrera_v_ = 0;
  }
  if (marques_ == "1111") {
    if (!rastrejador) {
      vista_.quadrat(h, v, kGrocVerd);
    } else {
      estat_.clear();
      vista_.temporitzador(false);
      confirma_i_desa();
    }
  }
}

void Calibracio::boto_cantonada(int k) {
  if (k < 1 || k > 4 || !premut(Control::calibrar)) return;
  estat_ = "calibrar";
  for (int b = 1; b <= 4; ++b) vista_.color_boto(b, false);
  pas_ = static_cast<i16>(k);
  const auto i = static_cast<std::size_t>(k - 1);
  vista_.marcador(k, false, punts_.x[i], punts_.y[i]);
  marques_[i] = '0';
  tocat_[i] = false;
  vista_.color_boto(k, true);
}

void Calibracio::boto_mides_defecte() {
  Punts p;
  p.x = {0, 638, 638, 0};
  p.y = {0, 0, 478, 478};
  s_.calibratge.desa_punts(p);
  s_.calibratge.calcula_calibratge();
}

void Calibracio::boto_webcam() {
  const bool obrir = !s_.captura.is_open();
  // Whether or not a camera connects, the camera belongs to the preview meanwhile.
  if (obrir) {
    obre_captura();
  } else {
    tanca_captura();
  }
  for (Control c : {Control::chkToggleAlarm, Control::marcam_engega, Control::mides_defecte,
                    Control::calibrar})
    vista_.habilita(c, !obrir);
}

void Calibracio::clic_test() {
  if (premut(Control::chkToggleAlarm)) {
    vista_.cursor_espera(true);
    for (Control c : {Control::marcam_engega, Control::mides_defecte, Control::calibrar,
                      Control::webcam})
      vista_.habilita(c, false);
    if (!s_.captura.is_open()) obre_captura();
    desa_fotograma();
    tanca_captura();
    if (s_.rastrejador.inicialitza(0) == 0) {
      s_.dialogs.message_box(missatge(Msg::MarcamNotStarted), "Padix", platform::MessageButtons::Ok,
                             platform::MessageIcon::None);
      posa(Control::chkToggleAlarm, false);
      vista_.cursor_espera(false);
      return;
    }
    s_.calibratge.llegeix_punts(punts_);
    mostra_marcadors();
    vista_.tpunt(0, true, 0, 0);
    vista_.tpunt(1, true, 0, 0);
    marques_ = "0000";
    pas_ = 5;
    estat_ = "test";
    vista_.carrega_imatge(still_frame_);
    vista_.mostra_imatge(premut(Control::amaga_fons));
    vista_.repinta();
    vista_.temporitzador(true);
    vista_.cursor_espera(false);
    return;
  }
  vista_.tpunt(0, false, 0, 0);
  vista_.tpunt(1, false, 0, 0);
  vista_.temporitzador(false);
  if (estat_ == "test") estat_.clear();
  for (Control c : {Control::marcam_engega, Control::mides_defecte, Control::calibrar,
                    Control::webcam})
    vista_.habilita(c, true);
  s_.rastrejador.finalitza();
}

void Calibracio::tick() {
  if (estat_ != "test" && estat_ != "calibrar") return;
  i16 a = 0, b = 0;
  s_.rastrejador.obtenir_posicio(a, b);
  vista_.esborra_dibuixos();
  if (a == 0 || b == 0) return;
  // The tracker's pictures are mirrored back at the source, as the photo is.
  const i16 h = b, v = a;
  vista_.lectures(b, a, h, v);
  vista_.tpunt(0, true, h, v);
  if (estat_ == "test") {
    // The template unit the marker maps to, drawn where that unit lies on the photo: on the
    // marker when the calibration is right, beside it by as much as it is wrong.
    const double x = s_.calibratge.transforma_x(h, v), y = s_.calibratge.transforma_y(h, v);
    if (std::isfinite(x) && std::isfinite(y)) {
      const double tx = std::floor(std::clamp(x, 0.0, 639.0) * 120 / 640);
      const double ty = std::floor(std::clamp(y, 0.0, 479.0) * 120 / 480);
      if (const auto f = a_la_foto(punts_, (tx + 0.5) * 640 / 120, (ty + 0.5) * 480 / 120))
        vista_.tpunt(1, true, arrodoneix(round_half_even(f->x)), arrodoneix(round_half_even(f->y)));
    }
  }
  if (estat_ == "calibrar") processa(h, v, true);
  vista_.tpunt(0, true, h, v);
}

void Calibracio::clic_marcam() {
  const auto disable_four = [this](bool off) {
    for (Control c : {Control::mides_defecte, Control::calibrar, Control::chkToggleAlarm,
                      Control::webcam})
      vista_.habilita(c, !off);
  };
  for (const auto& w : s_.finestres.top_level_windows()) {
    if (w.title == kTitolPrograma && !w.has_parent) {
      posa(Control::marcam_engega, true);
      disable_four(true);
      return;
    }
  }
  if (premut(Control::marcam_engega)) {
    arrenca_programa();
    if (premut(Control::marcam_engega)) disable_four(true);
  } else {
    disable_four(false);
  }
}

void Calibracio::arrenca_programa() {
  // The tracker program takes the camera; the library has let it go while this window is open.
  const std::string program = cami_programa_marcam(s_.paths, s_.registre, carpeta_programa_);
  if (program.empty() || !s_.processos.start(program, {}, platform::ShowState::Normal)) {
    s_.dialogs.message_box(missatge(Msg::MarcamNotStarted), "Padix", platform::MessageButtons::Ok,
                           platform::MessageIcon::None);
    posa(Control::marcam_engega, false);
  }
}

void Calibracio::inversio_h(bool checked) { s_.calibratge.web_inv_h = checked; }
void Calibracio::inversio_v(bool checked) { s_.calibratge.web_inv_v = checked; }

}  // namespace padix::tracker
