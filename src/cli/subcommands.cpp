// The table of subcommands: what each takes and what it runs.
#include "cli/commands.h"

namespace cli {

// Holds the command line as data: one row for each subcommand, built on the first call and kept
// for the rest of the run. Rows are filled by position, so their values must follow the field
// order of Subcommand. The operand bounds matter to the entries: run_query reads operands[0]
// unchecked and relies on its minimum of 1. An option with nullptr as its value is a switch.
// Entries look options up by name, and Args::has() just answers false for an unknown one, so a
// name changed here must change there too. The HomeUse value decides how far open_session() goes.
const std::vector<Subcommand>& subcommands() {
  // clang-format off
  static const std::vector<Subcommand> table = {
      {"query", "TEXT", 1, 1,
       "List the contacts whose name, company, phone or e-mail address holds TEXT.",
       {{"--mail-query", nullptr, "the address-query form of mail programs: a line of its own first,\n"
                            "                  then address, name and company for each contact\n"
                            "                  with an e-mail address"}},
       "One contact a line, tab-separated: number, name, company, phone 1, phone 2, e-mail.\n"
       "Case is ignored; a TEXT of digits also matches phone numbers written with - ( ) or blanks.\n",
       HomeUse::kExisting, run_query},
      {"agenda", "", 0, 0,
       "List the open and pending schedule items due in a period, in date and time order.",
       {{"--from", "DATE", "the first day (YYYY-MM-DD or today; default today)"},
        {"--to", "DATE", "the last day (default six days after --from)"},
        {"--person", "CODE", "only the items of this person"}},
       "One item a line, tab-separated: date, time, status, person, action, comment, contact\n"
       "number, contact name, company, phone 1.\n",
       HomeUse::kExisting, run_agenda},
      {"export", "", 0, 0,
       "Write every contact as vCards or as the 22-value exchange file, or the schedule as an\n"
       "iCalendar, to stdout.",
       {{"--vcard", nullptr, "vCard 4.0"},
        {"--ical", nullptr, "iCalendar: items with a time as events, the others as to-dos,\n"
                            "                  periodic items as repeating events"},
        {"--ascii", nullptr, "the exchange file of the Flagging menu (EXPORT in ordyle.conf)"},
        {"--output", "FILE", "write to FILE instead"}},
       "",
       HomeUse::kExisting, run_export},
      {"import", "FILE", 1, 1,
       "Add vCards (3.0 or 4.0) or the lines of an exchange file as new, flagged contacts, or\n"
       "an iCalendar's events and to-dos as schedule items of one contact.",
       {{"--contact", "N", "the contact an iCalendar's items are for"}},
       "What FILE holds is told by its content. A card that cannot be read is reported with its\n"
       "line number and skipped; the others are added.\n",
       HomeUse::kPrepared, run_import},
      {"backup", "DIR", 1, 1,
       "Copy every data file of the home into DIR, consistently, while stations work on.",
       {}, "",
       HomeUse::kAsIs, run_backup},
      {"check", "", 0, 0,
       "Check every data file of the home: one line a file, status 1 when any is damaged.",
       {}, "",
       HomeUse::kAsIs, run_check},
  };
  // clang-format on
  return table;
}

}  // namespace cli
