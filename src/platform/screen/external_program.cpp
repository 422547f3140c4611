// Running an external program: the screen is suspended around it and drawn again afterwards.
#include "platform/screen/external_program.h"

#include "platform/screen/display.h"
#include "platform/system/process.h"

namespace rt {

int run_external_program(const std::vector<std::string>& argv) {
  refresh();
  Driver& driver = screen_driver();
  const int status =
      run_program(argv, {[&driver] { driver.suspend(); }, [&driver] { driver.resume(); }});
  refresh();  // the driver forgot the display while suspended: this draws every cell again
  return status;
}

}  // namespace rt
