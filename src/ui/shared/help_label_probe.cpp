// The probe of the screens' help labels.
#include "ui/shared/help_label_probe.h"

#include <utility>

namespace ui {
namespace {

// Holds the one installed probe, empty by default; a scope swaps its own in and later restores the
// previous one, so nested scopes must end in reverse order.
HelpLabelProbe& installed() {
  static HelpLabelProbe probe;
  return probe;
}

}  // namespace

ScopedHelpLabelProbe::ScopedHelpLabelProbe(HelpLabelProbe probe)
    : saved_(std::exchange(installed(), std::move(probe))) {}

ScopedHelpLabelProbe::~ScopedHelpLabelProbe() { installed() = std::move(saved_); }

bool probe_help_labels(std::string_view procedure,
                       const std::function<std::vector<std::string>()>& labels) {
  // Without a probe the label list is never built.
  if (!installed()) return false;
  installed()(procedure, labels());
  return true;
}

}  // namespace ui
