#include "platform/posix/paths.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "common/text.h"

namespace padix::platform {

namespace fs = std::filesystem;

bool is_absolute_name(const std::string& name) {
  return (name.size() >= 2 && name[1] == ':') || (!name.empty() && name[0] == '/');
}

std::string file_part(const std::string& name) {
  const auto p = name.find_last_of("\\/");
  return p == std::string::npos ? name : name.substr(p + 1);
}

std::string folder_part(const std::string& name) {
  const auto p = name.find_last_of("\\/");
  return p == std::string::npos ? std::string() : name.substr(0, p);
}

std::string join_name(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  if (last == '/' || last == '\\') return folder + name;
  return folder + "/" + name;
}

void PathResolver::set_drive(char letter, const std::string& folder) {
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = folder;
}

std::string PathResolver::resolve(const std::string& name) const {
  std::string rest = name;
  std::string base;
  if (rest.size() >= 2 && rest[1] == ':') {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    const auto it = drives_.find(letter);
    base = it == drives_.end() ? "/" : it->second;
    rest = rest.substr(2);
  } else if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) {
    base = "/";
  }
  for (char& c : rest)
    if (c == '\\') c = '/';

  fs::path current = base.empty() ? fs::path() : fs::path(base);
  bool matching = true;
  for (const std::string& part : split(rest, '/')) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current /= part;
      continue;
    }
    fs::path exact = current / part;
    std::error_code ec;
    if (!matching || fs::exists(exact, ec)) {
      current = exact;
      continue;
    }
    // No exact match: look for the one entry of the folder that differs only in case.
    bool found = false;
    const fs::path dir = current.empty() ? fs::path(".") : current;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string entry = it->path().filename().string();
      if (equals_ignore_case(entry, part)) {
        current /= entry;
        found = true;
        break;
      }
    }
    if (!found) {
      matching = false;
      current = exact;
    }
  }
  return current.string();
}

int load_drives(PathResolver& resolver, ProfileFiles& profiles, const std::string& ini_file) {
  int set = 0;
  for (const std::string& key : profiles.keys(ini_file, "Drives")) {
    const std::string letter = trim(key);
    const bool drive_name = (letter.size() == 1 || (letter.size() == 2 && letter[1] == ':')) &&
                            std::isalpha(static_cast<unsigned char>(letter[0]));
    if (!drive_name) continue;
    std::string folder = trim(profiles.read_string(ini_file, "Drives", key, "", 1024));
    if (folder.empty()) continue;
    if (folder[0] == '~') {
      const char* home = std::getenv("HOME");
      if (home) folder = std::string(home) + folder.substr(1);
    }
    resolver.set_drive(letter[0], folder);
    ++set;
  }
  return set;
}

std::string executable_folder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return {};
  return exe.parent_path().string();
}

// Set by the build from cmake/install_layout.cmake; these are its values for the usual layout.
#ifndef PADIX_BIN_TO_LIB
#define PADIX_BIN_TO_LIB "../lib/padix"
#endif
#ifndef PADIX_BIN_TO_DATA
#define PADIX_BIN_TO_DATA "../share/padix"
#endif

std::vector<std::string> library_candidates(const std::string& name) {
  if (name.find('/') != std::string::npos) return {name};
  std::vector<std::string> out;
  const std::string here = executable_folder();
  if (!here.empty()) {
    out.push_back(here + "/" PADIX_BIN_TO_LIB "/" + name);
    out.push_back(here + "/../lib/" + name);
    out.push_back(here + "/" + name);
  }
  out.push_back(name);
  return out;
}

std::string helper_program(const std::string& name) {
  const std::string here = executable_folder();
  if (here.empty()) return {};
  const std::string installed = here + "/" PADIX_BIN_TO_LIB "/" + name;
  if (::access(installed.c_str(), X_OK) == 0) return installed;
  return here + "/" + name;
}

std::string installed_data_folder(const std::string& exe_folder) {
  return exe_folder + "/" PADIX_BIN_TO_DATA;
}

PathResolver& path_resolver() {
  static PathResolver resolver;
  return resolver;
}

}  // namespace padix::platform
