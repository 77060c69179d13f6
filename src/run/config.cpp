// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "run/config.h"

#include <cctype>
#include <limits>

#include "common/text.h"
#include "i18n/messages.h"
#include "run/driver_table.h"

namespace padix::run {

namespace {

// Text values go through a 40-character buffer.
constexpr std::size_t kTextBuffer = 40;
constexpr int kDefaultInterval = 100;

std::string text_value(platform::ProfileFiles& pf, const std::string& ini, const char* key,
                       const char* def) {
  return upper(trim(pf.read_string(ini, kSection, key, def, kTextBuffer)));
}

// Numbers are read as the Windows profile call reads them; an absent key gives def.
long long number_value(platform::ProfileFiles& pf, const std::string& ini, const char* key,
                       long long def) {
  // A marker no real value can hold tells an absent key from an empty one.
  static const std::string absent = "\x01";
  const std::string raw = pf.read_string(ini, kSection, key, absent, 64);
  if (raw == absent) return def;
  return enter_del_perfil(raw);
}

}  // namespace

long long enter_del_perfil(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long v = 0;
  constexpr long long cap = std::numeric_limits<std::int32_t>::max();
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > cap) v = cap + 1;  // saturate; callers range-check
  }
  return negative ? -v : v;
}

i16 codi_port(const std::string& port_value) {
  static const char* const names[] = {"LPT1", "LPT2", "COM1", "COM2", "COM3", "COM4"};
  for (int i = 0; i < 6; ++i)
    if (port_value == names[i]) return static_cast<i16>(i + 1);
  return 0;
}

std::string nom_port(int code) {
  static const char* const names[] = {"LPT1", "LPT2", "COM1", "COM2", "COM3", "COM4", "USB"};
  if (code >= 1 && code <= 7) return names[code - 1];
  return "????";
}

std::string text_numero(long long v) {
  return (v >= 0 ? " " : "") + std::to_string(v);
}

Configuracio llegeix_configuracio(platform::ProfileFiles& pf, const std::string& ini,
                                  const std::string& idioma_sense_clau) {
  Configuracio c;
  c.idioma = idioma_sense_clau == "ESPAÑOL" ? "ESPAÑOL" : "CATALA";
  const std::string idioma = text_value(pf, ini, "IDIOMA", "");
  if (!idioma.empty()) c.idioma = idioma == "ESPAÑOL" ? "ESPAÑOL" : "CATALA";
  c.model = text_value(pf, ini, "Model", "ZETA");
  c.port = codi_port(text_value(pf, ini, "Port", "AUTODETECT"));

  const long long retard = number_value(pf, ini, "RetardPort", 0);
  constexpr long long lo = std::numeric_limits<std::int32_t>::min();
  constexpr long long hi = std::numeric_limits<std::int32_t>::max();
  c.retard_port = static_cast<std::int32_t>(retard < lo ? lo : retard > hi ? hi : retard);

  long long interval = number_value(pf, ini, "Interval", kDefaultInterval);
  if (const DriverModel* d = driver_integrat(c.model); d && interval < d->interval_minim())
    interval = d->interval_minim();
  // A timer cannot tick at 0 ms or less, and the value is 16-bit: such a value would stop
  // the poller or spin it, so the default stands in.
  if (interval < 1 || interval > std::numeric_limits<i16>::max()) interval = kDefaultInterval;
  c.interval_lectura = static_cast<i16>(interval);

  c.so = text_value(pf, ini, "So", "Si") == "SI";
  c.avis_tauleta = text_value(pf, ini, "AvisTauleta", "Si") != "NO";
  // Slow programs (office suites, browsers) need far more than a second; nonsense keeps 30.
  const long long espera = number_value(pf, ini, "EsperaFinestra", 30);
  if (espera >= 1 && espera <= 3600) c.espera_finestra_s = static_cast<int>(espera);
  return c;
}

bool desa_configuracio(platform::ProfileFiles& pf, const std::string& ini, const Configuracio& c) {
  const std::string port = c.port >= 1 && c.port <= 6 ? nom_port(c.port) : "AUTODETECT";
  bool ok = pf.write_string(ini, kSection, "Port", port);
  ok = pf.write_string(ini, kSection, "RetardPort", text_numero(c.retard_port)) && ok;
  ok = pf.write_string(ini, kSection, "Interval", text_numero(c.interval_lectura)) && ok;
  ok = pf.write_string(ini, kSection, "So", c.so ? "Si" : "No") && ok;
  return ok;
}

bool desa_avis_tauleta(platform::ProfileFiles& pf, const std::string& ini, bool on) {
  return pf.write_string(ini, kSection, "AvisTauleta", on ? "Si" : "No");
}

bool desa_idioma(platform::ProfileFiles& pf, const std::string& ini, const std::string& idioma) {
  return pf.write_string(ini, kSection, "Idioma", idioma);
}

std::string text_idioma_no_desat(const std::string& ini) {
  if (language_is_spanish())
    return "No se ha podido guardar el idioma elegido en " + ini +
           ". Los menús ya han cambiado, pero al volver a iniciar Padix volverá el idioma anterior.";
  return "No s'ha pogut desar l'idioma triat a " + ini +
         ". Els menús ja han canviat, però en tornar a engegar Padix tornarà l'idioma anterior.";
}

}  // namespace padix::run
