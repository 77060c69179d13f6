// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// Load and save of templates of 100, 1 000 and 30 000 areas, beside reading the same file's
// bytes, so the cost of the format itself shows. Run: build/bin/bench_files
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "files/pxw_format.h"
#include "files/template_file.h"
#include "platform/fake/fake_platform.h"

namespace padix {
namespace {

namespace fs = std::filesystem;

Template sample(int areas) {
  Template t;
  t.startProgram = "XTERM.EXE";
  t.description = "Plantilla de prova";
  t.pageCount = static_cast<i16>(std::max(1, areas / 30));
  for (int k = 0; k < areas; ++k) {
    AreaRecord a;
    a.x0 = static_cast<i16>(k % 6 * 20);
    a.y0 = static_cast<i16>(k / 6 % 5 * 24);
    a.x1 = static_cast<i16>(a.x0 + 19);
    a.y1 = static_cast<i16>(a.y0 + 23);
    a.page = static_cast<i16>(k / 30 + 1);
    a.text = "Bon dia, \"àrea\" " + std::to_string(k) + "{ENTER}{|Pagina 2}";
    a.auxPath = k % 4 ? "" : "SONS\\CLIC.WAV";
    a.repeat = static_cast<i16>(k % 2);
    t.areas.push_back(a);
  }
  return t;
}

// One file per size, written once in a folder of its own.
const std::string& file_for(int areas) {
  static const fs::path dir = [] {
    std::string templ = (fs::temp_directory_path() / "padix-bench-XXXXXX").string();
    return fs::path(::mkdtemp(templ.data()));
  }();
  static std::map<int, std::string> files;
  auto it = files.find(areas);
  if (it == files.end()) {
    const std::string path = (dir / ("T" + std::to_string(areas) + ".PXW")).string();
    if (escriu_plantilla(sample(areas), path)) std::abort();
    it = files.emplace(areas, path).first;
  }
  return it->second;
}

void ReadBytes(benchmark::State& state) {
  const std::string& path = file_for(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    benchmark::DoNotOptimize(out.str());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

void Load(benchmark::State& state) {
  const std::string& path = file_for(static_cast<int>(state.range(0)));
  platform::fake::FakePlatform fp;
  TemplateModel model(fp.beep);
  FileContext ctx{model, fp.platform, fs::path(path).parent_path().string(), nullptr};
  for (auto _ : state) {
    FitxerLlegeix(ctx, path);
    if (model.t.areaCount() != state.range(0)) state.SkipWithError("areas lost");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

void Parse(benchmark::State& state) {
  const std::string& path = file_for(static_cast<int>(state.range(0)));
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  const std::string bytes = out.str();
  platform::fake::FakeBeep beep;
  for (auto _ : state) {
    TemplateModel model(beep);
    benchmark::DoNotOptimize(llegeix_pxw(model, bytes));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The whole save: the text, a temporary file flushed to disk, the rename.
void Save(benchmark::State& state) {
  const Template t = sample(static_cast<int>(state.range(0)));
  const std::string path = file_for(static_cast<int>(state.range(0))) + ".save.pxw";
  for (auto _ : state)
    if (escriu_plantilla(t, path)) state.SkipWithError("save failed");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

void Serialize(benchmark::State& state) {
  const Template t = sample(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(plantilla_a_bytes(t));
}

BENCHMARK(ReadBytes)->Arg(100)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Load)->Arg(100)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Parse)->Arg(100)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Serialize)->Arg(100)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Save)->Arg(100)->Arg(1000)->Arg(30000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace padix
