// How a subcommand is described: its options and operands as data, and its entry. The parser and
// the help text are made from the description (cli.cpp).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct OptionDef {
  const char* name;   // "--from"
  const char* value;  // "DATE"; nullptr for a switch
  const char* help;
};

// The command line of one run, checked against its description.
struct Args {
  std::map<std::string, std::string> options;  // "--from" -> "2027-01-04"; a switch -> ""
  std::vector<std::string> operands;

  bool has(const std::string& name) const { return options.count(name) != 0; }
  std::optional<std::string> value(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
};

// What the subcommand needs of the program home before it runs.
enum class HomeUse {
  kExisting,  // reads: a home without data is an error, nothing is created
  kPrepared,  // writes: a new home is set up first, as the program does at its first start
  kAsIs,      // works on the data files themselves: no file set is chosen
};

struct Subcommand {
  const char* name;
  const char* operands;  // for the usage line: "TEXT", "[FILE]"
  size_t min_operands;
  size_t max_operands;
  const char* summary;
  std::vector<OptionDef> options;  // besides --home, --set and --help
  const char* details;             // more lines for --help, "" for none
  HomeUse home;
  int (*run)(const Args& args);
};

// Every subcommand, in the order --help lists them (subcommands.cpp).
const std::vector<Subcommand>& subcommands();

// Prints "ordyle: " + `message` on stderr and returns `status`.
int fail(int status, const std::string& message);

}  // namespace cli
