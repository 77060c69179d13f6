#include "actions/commands/command_interpreter.h"

#include "common/failure.h"
#include "common/numbers.h"
#include "common/text.h"

namespace padix {

void executa_ordre(Engine& e, const std::string& command_text) {
  const std::string c = trim_right(command_text.size() >= 2 ? command_text.substr(2) : "");
  std::string keyword = c;
  std::string argument;
  if (const auto s = c.find(' '); s != std::string::npos) {
    argument = trim(c.substr(s));
    keyword = c.substr(0, s);
  }
  keyword = upper(keyword);
  if (keyword == "PAGINA") {
    if (!is_plain_number(argument)) throw Failure(fail::type_mismatch);
    e.tpl().currentPage = to_i16(leading_number(argument));
  }
}

void executa_condicional(Engine&, const std::string&) {
  // Branches are not handled yet.
  throw Failure(fail::invalid_argument);
}

}  // namespace padix
