// Which folder is the program home, from the command line and the environment.
#include "platform/system/home.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {
namespace {

// Sets the four variables for one case (nullopt: unset) and puts them back afterwards.
class Environment {
 public:
  // Goes through set() for each variable, so the old value is saved before the new one is in
  // place.
  Environment(std::optional<std::string> ordyle_home, std::optional<std::string> xdg,
              std::optional<std::string> home) {
    set("ORDYLE_HOME", ordyle_home);
    set("XDG_DATA_HOME", xdg);
    set("HOME", home);
  }
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      // A variable that was unset is unset again, not left empty, so later tests find what was
      // there before.
      value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
  }

 private:
  void set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = getenv(name.c_str());
    // Copied into a string at once, because the pointer from getenv() may not survive the setenv()
    // below.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(ResolveHome, TheFirstVariableThatGivesAHomeWinsAndEmptyOnesCountAsUnset) {
  using S = std::optional<std::string>;
  struct Case {
    std::string explicit_home;
    S ordyle_home, xdg, home;
    std::string expected;
  };
  // Besides empty values, a relative XDG_DATA_HOME is passed over: with relative/data the answer
  // comes from HOME. Only the XDG and HOME answers get a folder of the program's own added.
  const Case cases[] = {
      {"/given", "/o", "/x", "/h", "/given"},
      {"", "/o", "/x", "/h", "/o"},
      {"", "", "/x", "/h", "/x/ordyle"},
      {"", std::nullopt, "", "/h", "/h/.local/share/ordyle"},
      {"", std::nullopt, "relative/data", "/h", "/h/.local/share/ordyle"},
      {"", "", std::nullopt, std::nullopt, ""},  // nowhere to go: not ./.local/share/ordyle
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    // Made anew in each pass and undone at its end, so no case sees the variables of the one
    // before.
    Environment env(c.ordyle_home, c.xdg, c.home);
    EXPECT_EQ(resolve_home(c.explicit_home).string(), c.expected)
        << "ORDYLE_HOME=" << c.ordyle_home.value_or("(unset)")
        << " XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace rt
