// Reading a subcommand's command line against its description, its --help, and the run.
#include "cli/cli.h"

#include <cstdio>
#include <string>

#include "cli/session.h"
#include "cli/subcommand.h"

namespace cli {
namespace {

// The options every subcommand takes.
const std::vector<OptionDef>& common_options() {
  // Built once and always returned as the same object; help_text compares its address to tell this
  // list from a subcommand's own.
  static const std::vector<OptionDef> options = {
      {"--home", "DIR", "the program home (default: as the program finds it)"},
      {"--set", "N", "work on file set N (default: the current file set)"},
      {"--help", nullptr, "show this text and exit"},
  };
  return options;
}

const Subcommand* find_subcommand(std::string_view name) {
  for (const Subcommand& s : subcommands()) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// Searches the subcommand's own options before the common ones, so an own option of the same name
// would win. Returns null when neither list has it.
const OptionDef* find_option(const Subcommand& s, std::string_view name) {
  for (const auto* list : {&s.options, &common_options()}) {
    for (const OptionDef& o : *list) {
      if (name == o.name) return &o;
    }
  }
  return nullptr;
}

std::string help_text(const Subcommand& s) {
  std::string text = std::string("Usage: ordyle ") + s.name + " [OPTIONS]" +
                     (*s.operands ? std::string(" ") + s.operands : "") + "\n" + s.summary + "\n\n";
  for (const auto* list : {&s.options, &common_options()}) {
    for (const OptionDef& o : *list) {
      // Left out of the help because run_subcommand refuses --set for a kAsIs subcommand.
      if (list == &common_options() && s.home == HomeUse::kAsIs && o.name == std::string("--set")) {
        continue;
      }
      std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
      // Pads to column 18 but keeps at least two blanks: a left part of 12 characters grows to 18,
      // one of 20 to 22.
      left.resize(std::max<size_t>(left.size() + 2, 18), ' ');
      text += left + o.help + "\n";
    }
  }
  if (*s.details) text += std::string("\n") + s.details;
  text +=
      "\nExit status: 0 done, 1 nothing found or a failure (told on stderr), 2 a usage error.\n";
  return text;
}

int usage_error(const Subcommand& s, const std::string& message) {
  std::fprintf(stderr, "ordyle %s: %s\nTry 'ordyle %s --help'.\n", s.name, message.c_str(), s.name);
  return kUsage;
}

}  // namespace

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "ordyle: %s\n", message.c_str());
  return status;
}

bool is_subcommand(std::string_view word) { return find_subcommand(word) != nullptr; }

std::string subcommand_summary() {
  std::string text;
  for (const Subcommand& s : subcommands()) {
    std::string line = std::string("  ") + s.name;
    // Resizing also cuts: with the two leading blanks, a name over 10 characters would lose its
    // end. Line breaks in the summary are indented by the same 12 blanks.
    line.resize(12, ' ');
    for (const char* c = s.summary; *c; ++c)
      line += *c == '\n' ? "\n            " : std::string(1, *c);
    text += line + "\n";
  }
  return text;
}

// Works in a fixed order: parse the words, answer --help, check the operand counts, check --set,
// open the session, run. Usage errors found here therefore come before the home is opened.
int run_subcommand(const std::string& name, const std::vector<std::string>& words,
                   const std::string& home) {
  const Subcommand* s = find_subcommand(name);
  if (!s) return fail(kUsage, "unknown subcommand '" + name + "'");
  Args args;
  bool options_end = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A single dash, or a word such as -x, counts as an operand; after a bare -- every word does.
    if (options_end || word.size() < 2 || word.compare(0, 2, "--") != 0) {
      args.operands.push_back(word);
      continue;
    }
    if (word == "--") {
      options_end = true;
      continue;
    }
    const size_t equals = word.find('=');
    // Without an equals sign the position is npos, and substr then takes the whole word.
    const std::string option = word.substr(0, equals);
    const OptionDef* def = find_option(*s, option);
    if (!def) return usage_error(*s, "unknown option '" + option + "'");
    std::string value;
    if (def->value) {
      // Both --set=3 and --set 3 give the value 3. A following word that starts with -- is not
      // taken as the value, so such a value needs the equals form.
      if (equals != std::string::npos) {
        value = word.substr(equals + 1);
      } else if (i + 1 < words.size() && words[i + 1].compare(0, 2, "--") != 0) {
        value = words[++i];
      }
      if (value.empty()) return usage_error(*s, "option '" + option + "' needs " + def->value);
    } else if (equals != std::string::npos) {
      return usage_error(*s, "option '" + option + "' takes no value");
    }
    // A repeated option keeps its last value.
    args.options[option] = value;
  }
  // Comes before the operand checks, so help works without the required operands. An unknown
  // option anywhere in the line is still refused first.
  if (args.has("--help")) {
    std::fputs(help_text(*s).c_str(), stdout);
    return kDone;
  }
  if (args.operands.size() < s->min_operands) {
    return usage_error(*s, std::string("missing ") + s->operands);
  }
  if (args.operands.size() > s->max_operands) {
    // Operands count from 0, so index max_operands is the first one too many: with a limit of 1,
    // the second word is named.
    return usage_error(*s, "unexpected '" + args.operands[s->max_operands] + "'");
  }
  std::optional<int32_t> set;
  if (const auto text = args.value("--set")) {
    if (s->home == HomeUse::kAsIs) return usage_error(*s, "option '--set' does not apply here");
    set = parse_set(*text);
    if (!set) return usage_error(*s, "file set '" + *text + "' is not a number from 0 to 9999");
  }
  // A --home option overrides the home passed in by the caller, and set stays empty when --set was
  // not given.
  const int ready = open_session(s->home, args.value("--home").value_or(home), set);
  if (ready != kDone) return ready;
  return s->run(args);
}

}  // namespace cli
