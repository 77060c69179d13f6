// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Board import and sheet composition: a 20-board set of 1,000 buttons (50 a board, each with
// a colour, a label and a picture) imported from its .obz bytes, and one page of 60 cells with
// pictures, colours and labels composed at the size the editor shows it.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <string>

#include "app/sheet_composer.h"
#include "files/obf/obf_import.h"
#include "files/obf/obz_archive.h"

namespace {

using namespace padix;

std::string png_bytes(QColor c) {
  QImage img(64, 64, QImage::Format_RGB32);
  img.fill(c);
  QByteArray out;
  QBuffer buffer(&out);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return std::string(out.constData(), static_cast<std::size_t>(out.size()));
}

std::string board_set() {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string manifest = R"({"format": "open-board-0.1", "root": "boards/1.obf", "paths": {"boards": {)";
  for (int b = 1; b <= 20; ++b) {
    manifest += (b > 1 ? "," : "") + std::string("\"") + std::to_string(b) + "\": \"boards/" + std::to_string(b) + ".obf\"";
    std::string board = R"({"format": "open-board-0.1", "id": ")" + std::to_string(b) + R"(", "buttons": [)";
    std::string order = "[";
    for (int i = 0; i < 50; ++i) {
      const std::string id = "b" + std::to_string(i);
      board += (i ? "," : "") + std::string(R"({"id": ")") + id + R"(", "label": "paraula )" + std::to_string(i) +
               R"(", "background_color": "#c8dcff", "image_id": "i)" + std::to_string(i % 10) + "\"" +
               (i == 0 ? R"(, "load_board": {"path": "boards/)" + std::to_string(b % 20 + 1) + R"(.obf"})" : "") + "}";
      order += std::string(i % 10 == 0 ? (i ? "],[" : "[") : ",") + "\"" + id + "\"";
    }
    order += "]]";
    board += R"(], "grid": {"rows": 5, "columns": 10, "order": )" + order + R"(}, "images": [)";
    for (int k = 0; k < 10; ++k)
      board += (k ? "," : "") + std::string(R"({"id": "i)") + std::to_string(k) + R"(", "path": "images/)" +
               std::to_string(k) + R"(.png"})";
    board += "]}";
    entries.emplace_back("boards/" + std::to_string(b) + ".obf", board);
  }
  manifest += "}}}";
  entries.emplace_back("manifest.json", manifest);
  for (int k = 0; k < 10; ++k) entries.emplace_back("images/" + std::to_string(k) + ".png", png_bytes(QColor(20 * k, 100, 200)));
  return *obf::zip_bytes(entries);
}

void BM_ImportSet(benchmark::State& state) {
  const std::string bytes = board_set();
  for (auto _ : state) {
    obf::ImportedSet set;
    if (obf::importa_obz(bytes, "p", set)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(set.t.areas.size());
  }
  state.counters["buttons"] = 1000;
}
BENCHMARK(BM_ImportSet)->Unit(benchmark::kMillisecond);

void BM_ComposePage(benchmark::State& state) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/padix-bench-sheet-XXXXXX";
  const std::string folder = mkdtemp(tmpl);
  QImage pic(200, 150, QImage::Format_RGB32);
  pic.fill(Qt::darkGreen);
  pic.save(QString::fromStdString(folder + "/p.png"));
  Template t;
  t.folder = folder;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 10; ++c) {
      AreaRecord a;
      a.x0 = static_cast<i16>(c * 12), a.x1 = static_cast<i16>(c * 12 + 11);
      a.y0 = static_cast<i16>(r * 20), a.y1 = static_cast<i16>(r * 20 + 19);
      a.text = "paraula " + std::to_string(r * 10 + c) + " ";
      a.look.background = 0xffeecc;
      a.look.border = 0x333333;
      a.look.picture = "p.png";
      t.areas.push_back(a);
    }
  const PathResolver paths;
  for (auto _ : state) {
    const QImage img = app::compose_sheet(paths, t, 1, QSize(1000, 1000));
    benchmark::DoNotOptimize(img.constBits());
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_ComposePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
