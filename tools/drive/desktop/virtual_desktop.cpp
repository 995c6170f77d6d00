/*
 * Runs an Xvfb server, points this process's DISPLAY at it and puts the old value back at the end.
 * Input goes through xdotool, while pictures are read straight from the server's screen file. Both
 * rely on the folder given at construction, which must outlive the object.
 */
#include "drive/desktop/virtual_desktop.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/storage/files.h"

namespace vorqa::drive {

using namespace std::chrono_literals;

VirtualDesktop::VirtualDesktop(IVec2 size, const std::filesystem::path& folder)
    : size_(size), folder_(folder) {
  // The server picks a free display, and writes its number once it is ready.
  const std::filesystem::path numberFile = folder / "display";
  // Emptied first, so that a number left by an earlier server is not taken for this one's.
  ReplaceFile(numberFile, "");
  // `exec` lets the end signal reach Xvfb rather than a shell, and descriptor 3 leads to the
  // number file.
  const std::string command = fmt::format(
      "exec Xvfb -displayfd 3 -screen 0 {}x{}x24 -fbdir '{}' -nolisten tcp -noreset -nocursor "
      "3>'{}'",
      size.x, size.y, folder.string(), numberFile.string());
  server_.emplace(command, SIGTERM);
  // Waits for the line's end, since the file may be seen empty before the whole number is there.
  if (!Eventually([&] { return ReadFile(numberFile).ends_with('\n'); })) {
    throw std::runtime_error("Xvfb did not start");
  }
  if (const char* display = std::getenv("DISPLAY")) previousDisplay_ = display;
  // A file holding "7" and a line break gives ":7", as `stoi` stops at the break.
  setenv("DISPLAY", fmt::format(":{}", std::stoi(ReadFile(numberFile))).c_str(), true);
}

VirtualDesktop::~VirtualDesktop() {
  // Without a previous value the variable is removed rather than left empty. The server itself
  // ends afterwards, when the members are destroyed.
  previousDisplay_ ? setenv("DISPLAY", previousDisplay_->c_str(), true) : unsetenv("DISPLAY");
}

std::string VirtualDesktop::Xdotool(const std::string& arguments) const {
  // Each call overwrites the same file, so calls must not overlap.
  const std::filesystem::path output = folder_ / "xdotool.txt";
  const std::string command = fmt::format("xdotool {} >'{}'", arguments, output.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
  return ReadFile(output);
}

// The file ends with the screen's pixels, each as blue, green, red and a spare byte.
Bitmap VirtualDesktop::Picture() const {
  const std::string file = ReadFile(folder_ / "Xvfb_screen0");
  // Counting back from the end skips the header whatever its length: a screen of 100 by 50 takes
  // the last 20000 bytes.
  const char* bytes = file.data() + file.size() - 4 * size_.x * size_.y;
  Bitmap picture(size_);
  for (int i = 0; i < size_.x * size_.y; ++i, bytes += 4) {
    // Indexes past the first row, treating the bitmap's rows as one unbroken block.
    picture.Row(0)[i] = Pixel(bytes[2], bytes[1], bytes[0], 255);
  }
  return picture;
}

// The condition is tested at least once, and the deadline only after it fails, so a slow test can
// run past the limit and still succeed.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

}  // namespace vorqa::drive
