#include "drive/Command.h"

namespace simmer {

// `answer RECEIVER METHOD [TEXT]`. It arrives with the next frame, which in the background means on `resume`.
DRIVE_ACTION(answer) {
  Host& host = driver.Running().app.Service<Host>();
  host.Post({arguments.Word(), arguments.Word(), arguments.Rest()});
  driver.Frame();
}

DRIVE_QUERY(calls) { return driver.host.TakeCalls(); }

}  // namespace simmer
