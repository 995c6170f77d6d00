#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "drive/desktop/child_process.h"
#include "engine/draw/bitmap.h"

namespace vorqa::drive {

/// An X server without a monitor, which is this process's display while it lives.
class VirtualDesktop {
 public:
  /// Keeps its screen in a file in `folder`.
  VirtualDesktop(IVec2 size, const std::filesystem::path& folder);
  VirtualDesktop(const VirtualDesktop&) = delete;
  ~VirtualDesktop();

  /// Runs xdotool with these arguments and gives what it prints.
  std::string Xdotool(const std::string& arguments) const;
  Bitmap Picture() const;

 private:
  IVec2 size_;
  std::filesystem::path folder_;
  std::optional<ChildProcess> server_;
  std::optional<std::string> previousDisplay_;
};

/// Waits for the condition; false after that much real time.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds within = std::chrono::seconds(30));

}  // namespace vorqa::drive
