#pragma once
// A failure inside a running area text: one exception type with the numeric code the user sees.
#include <stdexcept>
#include <string>

namespace padix {

namespace fail {
inline constexpr int invalid_argument = 5;
inline constexpr int overflow = 6;
inline constexpr int out_of_memory = 7;
inline constexpr int type_mismatch = 13;
inline constexpr int nesting_too_deep = 28;
inline constexpr int file_not_found = 53;
inline constexpr int path_access = 75;
inline constexpr int invalid_picture = 481;
}  // namespace fail

class Failure : public std::runtime_error {
 public:
  explicit Failure(int code, const std::string& what = {})
      : std::runtime_error(what.empty() ? std::to_string(code) : what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace padix
