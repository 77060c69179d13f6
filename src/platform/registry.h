#pragma once
// The registry: keys with subkeys and named values, under HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE (and the other classic roots).
#include <optional>
#include <string>
#include <vector>

namespace padix::platform {

struct RegistryValue {
  enum class Type { String, Dword, Binary };
  Type type = Type::String;
  std::string text;             // String (UTF-8)
  std::uint32_t dword = 0;      // Dword
  std::string bytes;            // Binary
};

class Registry {
 public:
  virtual ~Registry() = default;
  // root is the full root name ("HKEY_LOCAL_MACHINE"); key uses backslashes.
  virtual bool write_value(const std::string& root, const std::string& key,
                           const std::string& name, const RegistryValue& value) = 0;
  virtual std::optional<RegistryValue> read_value(const std::string& root, const std::string& key,
                                                  const std::string& name) = 0;
  // Names of the direct subkeys; nullopt when the key does not exist.
  virtual std::optional<std::vector<std::string>> subkeys(const std::string& root,
                                                          const std::string& key) = 0;
};

}  // namespace padix::platform
