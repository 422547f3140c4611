// GETCTLSTR: a token's control string in the definition of the printer in use.
#include "data/cfm.h"
#include "data/prn.h"
#include "platform/value/error.h"
#include "reports/print_setup.h"
#include "reports/write_file.h"

std::string GETCTLSTR(int n) {
  if (!(PRN::NAME == reports::RPT_PRINTER)) {
    CfmActivation files("GETCTLSTR");
    files.check(PRN::FILE);
    PRN::REC.clear();
    PRN::NAME = reports::RPT_PRINTER;
    PRN::FILE.get(PRN::BY_NAME);
    if (rt::error_code() != rt::kNoError) {
      // Every token prints as nothing; the name stays so that the file is not asked again.
      PRN::REC.clear();
      PRN::NAME = reports::RPT_PRINTER;
    }
  }
  const int k = PRN::code_of_token(n);
  return k == 0 ? std::string() : PRN::CODE(k)->str();
}
