#include "platform/marcamlib/marcam_library.h"

#include <dlfcn.h>

#include <utility>
#include <vector>

#include "platform/posix/paths.h"

namespace padix::platform {

namespace {

template <typename F>
F symbol(void* handle, const char* name) {
  return reinterpret_cast<F>(::dlsym(handle, name));
}

}  // namespace

MarcamLibrary::MarcamLibrary(std::string name) : name_(std::move(name)) {}

void MarcamLibrary::load() {
  if (tried_) return;
  tried_ = true;
  for (const std::string& candidate : library_candidates(name_)) {
    void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) continue;
    auto init = symbol<Init>(handle, "TNCInicialitza");
    auto fini = symbol<Fini>(handle, "TNCFinalitza");
    auto pos = symbol<Pos>(handle, "TNCObtenirPosicio");
    if (!init || !fini || !pos) {
      ::dlclose(handle);
      continue;
    }
    init_ = init;
    fini_ = fini;
    pos_ = pos;
    loaded_from_ = candidate;
    return;
  }
}

bool MarcamLibrary::available() {
  load();
  return pos_ != nullptr;
}

std::int16_t MarcamLibrary::inicialitza(std::int32_t argument) {
  return available() ? init_(argument) : std::int16_t{0};
}

void MarcamLibrary::finalitza() {
  if (available()) fini_();
}

std::int16_t MarcamLibrary::obtenir_posicio(std::int16_t& vertical, std::int16_t& horizontal) {
  if (!available()) return 0;
  return pos_(&vertical, &horizontal);
}

}  // namespace padix::platform
