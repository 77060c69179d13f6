// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// marcam: the tracker program. It shows what the camera sees and where it sees the marker, and
// a click on the picture takes the colour under the pointer as the marker's colour (key "Color"
// of section "WEBCAM" of PADIX.INI). Its window is titled " Marcam", which is how the
// calibration window knows it is running.
//
//   marcam                      the window, on the source of key "Camera"
//   marcam --print [SOURCE]     no window: one line per frame of the source, "N H V" with the
//                               marker's camera position, or "N -" when it is not seen
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "common/text.h"
#include "files/profile_files.h"
#include "i18n/messages.h"
#include "marker_finder.h"
#include "platform/opencv/camera_source.h"
#include "calibrated_zone.h"
#include "i18n/device_texts.h"
#include "tracker/ajustos_webcam.h"

namespace {

using namespace padix;
namespace cvsrc = padix::platform::opencv;

int imprimeix(const std::string& font) {
  cvsrc::FontImatge src;
  if (!src.obre(font)) {
    std::fprintf(stderr, "marcam: cannot open %s\n", font.c_str());
    return 1;
  }
  src.ritme_real(false);
  platform::IniProfileFiles profiles;
  const auto color = tracker::llegeix_ajustos(profiles, tracker::fitxer_padix_ini()).color;
  marcam::CercadorMarcador cercador(color.r, color.g, color.b);
  if (const auto zona = marcam::zona_calibrada(tracker::fitxer_padix_ini())) cercador.zona(*zona);
  cv::Mat frame;
  for (long n = 0; src.llegeix(frame); ++n) {
    cercador.area_minima(marcam::area_minima_per(src.mida_font().width, src.mida_font().height));
    if (const auto p = cercador.cerca(frame))
      std::printf("%ld %ld %ld\n", n, std::lround(p->x), std::lround(p->y));
    else
      std::printf("%ld -\n", n);
  }
  return 0;
}

QString u(const std::string& s) { return QString::fromStdString(s); }

// The live picture with the marker drawn on it; a click picks the marker colour.
class Vista : public QWidget {
 public:
  explicit Vista(QWidget* parent) : QWidget(parent) {
    setObjectName("Imatge");
    setFixedSize(cvsrc::kAmplada, cvsrc::kAlcada);
    setCursor(Qt::CrossCursor);
  }
  std::function<void(int, int)> on_click;
  void mostra(QImage img, std::optional<QPointF> marcador) {
    img_ = std::move(img);
    marcador_ = marcador;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!img_.isNull()) p.drawImage(0, 0, img_);
    if (marcador_) {
      p.setPen(QPen(Qt::yellow, 2));
      const QPointF c = *marcador_;
      p.drawEllipse(c, 12, 12);
      p.drawLine(c - QPointF(18, 0), c + QPointF(18, 0));
      p.drawLine(c - QPointF(0, 18), c + QPointF(0, 18));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (on_click) on_click(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
  }

 private:
  QImage img_;
  std::optional<QPointF> marcador_;
};

class Finestra : public QWidget {
 public:
  Finestra() {
    setObjectName("Marcam");
    setWindowTitle(" Marcam");
    ini_ = tracker::fitxer_padix_ini();
    const std::string idioma = profiles_.read_string(ini_, "Padix", "IDIOMA", "CATALA", 40);
    set_language(upper(trim(idioma)));
    ajustos_ = tracker::llegeix_ajustos(profiles_, ini_);
    cercador_ = std::make_unique<marcam::CercadorMarcador>(ajustos_.color.r, ajustos_.color.g,
                                                           ajustos_.color.b);
    if (const auto zona = marcam::zona_calibrada(ini_)) cercador_->zona(*zona);
    // The picture at the window's top-left corner, so a point of the picture is that point of
    // the window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    vista_ = new Vista(this);
    layout->addWidget(vista_, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* peu = new QHBoxLayout;
    peu->setContentsMargins(6, 0, 6, 0);
    estat_ = new QLabel(this);
    estat_->setObjectName("Estat");
    mostra_color_ = new QLabel(this);
    mostra_color_->setObjectName("Color");
    mostra_color_->setFixedSize(40, 20);
    auto* tancar = new QPushButton(u(tradueix("Tancar")), this);
    tancar->setObjectName("Tancar");
    connect(tancar, &QPushButton::clicked, this, &QWidget::close);
    peu->addWidget(mostra_color_);
    peu->addWidget(estat_, 1);
    peu->addWidget(tancar);
    layout->addLayout(peu);
    pinta_color();

    vista_->on_click = [this](int x, int y) { tria_color(x, y); };
    connect(&rellotge_, &QTimer::timeout, this, [this] { refresca(); });
    rellotge_.start(50);
    connecta();
  }
  ~Finestra() override { fil_.atura(); }

 private:
  void connecta() {
    const bool ok = fil_.engega(ajustos_.camera, [this](const cv::Mat& bgr) {
      std::optional<marcam::Posicio> pos;
      {
        std::lock_guard lock(mutex_);
        pos = cercador_->cerca(bgr);
        bgr.copyTo(darrera_);
        posicio_ = pos;
        nova_ = true;
      }
    });
    if (!ok) {
      estat_->setText(u(missatge(Msg::MarcamNotStarted)));
      // The camera may still be with another program: try again shortly.
      QTimer::singleShot(1000, this, [this] { connecta(); });
    }
  }

  void refresca() {
    cv::Mat bgr;
    std::optional<marcam::Posicio> pos;
    {
      std::lock_guard lock(mutex_);
      if (!nova_) {
        if (fil_.en_marxa() && fil_.sense_imatge()) estat_->setText(u(missatge(Msg::MarcamNotStarted)));
        return;
      }
      nova_ = false;
      bgr = darrera_.clone();
      pos = posicio_;
    }
    QImage img(bgr.data, bgr.cols, bgr.rows, static_cast<int>(bgr.step), QImage::Format_BGR888);
    std::optional<QPointF> m;
    if (pos) m = QPointF(pos->x, pos->y);
    vista_->mostra(img.copy(), m);
    if (std::chrono::steady_clock::now() >= avis_fins_)
      estat_->setText(pos ? QString("%1, %2").arg(std::lround(pos->x)).arg(std::lround(pos->y))
                          : QString("-"));
  }

  void tria_color(int x, int y) {
    std::lock_guard lock(mutex_);
    if (darrera_.empty() || x < 0 || y < 0 || x >= darrera_.cols || y >= darrera_.rows) return;
    // The average of a small square, so one noisy pixel does not decide.
    const cv::Rect r(std::max(0, x - 2), std::max(0, y - 2), 5, 5);
    const cv::Scalar mean = cv::mean(darrera_(r & cv::Rect(0, 0, darrera_.cols, darrera_.rows)));
    const tracker::Color picked{static_cast<int>(std::lround(mean[2])),
                                static_cast<int>(std::lround(mean[1])),
                                static_cast<int>(std::lround(mean[0]))};
    if (!marcam::color_seguible(picked.r, picked.g, picked.b)) {
      // Paper, a wall or a grey marker: it would follow the sheet itself. Not saved.
      avis_fins_ = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      QMetaObject::invokeMethod(this, [this] { estat_->setText(u(text_color_palid())); },
                                Qt::QueuedConnection);
      return;
    }
    ajustos_.color = picked;
    tracker::desa_color(profiles_, ini_, ajustos_.color);
    cercador_ = std::make_unique<marcam::CercadorMarcador>(ajustos_.color.r, ajustos_.color.g,
                                                           ajustos_.color.b);
    if (const auto zona = marcam::zona_calibrada(ini_)) cercador_->zona(*zona);
    QMetaObject::invokeMethod(this, [this] { pinta_color(); }, Qt::QueuedConnection);
  }

  void pinta_color() {
    mostra_color_->setStyleSheet(QString("background: rgb(%1,%2,%3); border: 1px solid black;")
                                     .arg(ajustos_.color.r)
                                     .arg(ajustos_.color.g)
                                     .arg(ajustos_.color.b));
  }

  platform::IniProfileFiles profiles_;
  std::string ini_;
  tracker::AjustosCamera ajustos_;
  Vista* vista_ = nullptr;
  QLabel* estat_ = nullptr;
  QLabel* mostra_color_ = nullptr;
  QTimer rellotge_;
  cvsrc::FilCamera fil_;
  std::mutex mutex_;
  std::unique_ptr<marcam::CercadorMarcador> cercador_;  // guarded by mutex_
  std::chrono::steady_clock::time_point avis_fins_{};    // a message shows until then
  cv::Mat darrera_;
  std::optional<marcam::Posicio> posicio_;
  bool nova_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  // One 640 x 480 picture is too little work to share out: OpenCV's worker threads would spend
  // more time waking and yielding than searching.
  cv::setNumThreads(1);
  if (argc >= 2 && std::string(argv[1]) == "--print") {
    std::string font;
    if (argc >= 3) {
      font = argv[2];
    } else {
      padix::platform::IniProfileFiles profiles;
      font = padix::tracker::llegeix_ajustos(profiles, padix::tracker::fitxer_padix_ini()).camera;
    }
    return imprimeix(font);
  }
  QApplication app(argc, argv);
  Finestra w;
  w.show();
  return app.exec();
}
