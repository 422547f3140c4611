// A look at the help labels of every screen without running it: while a probe is installed, the
// form, browse and menu engines hand it their procedure name and the labels their help lines are
// read under, and return at once instead of running. The check that every screen has its help
// lines calls each procedure under a probe.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using HelpLabelProbe =
    std::function<void(std::string_view procedure, const std::vector<std::string>& labels)>;

class ScopedHelpLabelProbe {
 public:
  explicit ScopedHelpLabelProbe(HelpLabelProbe probe);
  ~ScopedHelpLabelProbe();
  ScopedHelpLabelProbe(const ScopedHelpLabelProbe&) = delete;
  ScopedHelpLabelProbe& operator=(const ScopedHelpLabelProbe&) = delete;

 private:
  HelpLabelProbe saved_;
};

// True when a probe is installed; it has then been given `labels` (computed only in that case)
// and the engine must not run.
bool probe_help_labels(std::string_view procedure,
                       const std::function<std::vector<std::string>()>& labels);

}  // namespace ui
