#pragma once
// The command line: the whole argument text is the path of a template to load and run.
#include <optional>
#include <string>
#include <vector>

namespace padix::run {

struct OrdreInicial {
  std::string cami;     // the argument text, unchanged (no quotes removed)
  std::string carpeta;  // the template folder it gives, or empty to keep the program's
};

// The arguments after the program name, joined by blanks as the system split them;
// nothing when there are none.
std::optional<OrdreInicial> llegeix_linia_ordres(const std::vector<std::string>& args);

}  // namespace padix::run
