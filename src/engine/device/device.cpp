/*
 * Describes the machine and passes links to the desktop. Facts are gathered afresh at each call
 * from SDL, uname and Linux's own files, while the identifier is made once and kept in the object.
 * The Runtime's options come first: a seed fixes the identifier, a chosen language wins over the
 * locale, and off-screen running collects links instead of opening them.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "engine/net/md5.h"
#include "engine/net/url.h"
#include "engine/runtime/runtime.h"

namespace vorqa::engine {
namespace {

/// Empty when the file cannot be read.
std::string FirstLine(const char* path) {
  std::string line;
  std::getline(std::ifstream(path), line);
  return line;
}

/// The value of the first processor's "name : value" line.
std::string ProcessorFact(std::string_view name) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    const std::size_t colon = line.find(": ");
    // The name is matched as a prefix, so "model" would also accept a "model name" line.
    if (line.starts_with(name) && colon != line.npos) return line.substr(colon + 2);
  }
  return {};
}

/// "de" for "de", "DE-at" and "de_DE.UTF-8".
std::string LanguageOf(std::string_view locale) {
  std::string code(locale.substr(0, locale.find_first_of("_-.@")));
  for (char& c : code) c = static_cast<char>(SDL_tolower(c));
  return code;
}

bool IsLink(std::string_view url) {
  return (IsWebUrl(url) || url.starts_with("mailto:") || url.starts_with("market://")) &&
         !HasControlCharacter(url);
}

}  // namespace

Device::Device() : safeAreaTopInset(static_cast<float>(Runtime::Current().options().topInset)) {}

const std::string& Device::UniqueId() {
  // Empty means not made yet. The same seed gives the same digits in every run.
  if (uniqueId_.empty()) {
    const auto seed = Runtime::Current().options().seed;
    // A seeded game draws nothing for it, so that its first launch deals as later ones do.
    const std::string source = seed ? std::to_string(*seed) : GetRandom().Guid();
    uniqueId_ = Md5Hex("vorqa device " + source);
  }
  return uniqueId_;
}

DeviceFacts Device::Facts() const {
  utsname system{};
  uname(&system);
  // atoi stops at the decimal point, so "2399.998" gives 2399; a missing line gives 0, which
  // becomes -1 below.
  const int megahertz = std::atoi(ProcessorFact("cpu MHz").c_str());
  const std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return {
      .platform = SDL_GetPlatform(),
      .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
      .systemVersion = std::atoi(system.release),
      .processorType = ProcessorFact("model name"),
      .processorFrequency = megahertz > 0 ? megahertz : -1,
      .processorCount = SDL_GetCPUCount(),
      .systemMemorySize = SDL_GetSystemRAM(),
      .deviceName = fmt::format("{} PC", system.sysname),
      .deviceModel = model.empty() ? "PC" : model,
  };
}

std::string Device::SystemLanguage() const {
  const std::string& chosen = Runtime::Current().options().language;
  if (!chosen.empty()) return LanguageOf(chosen);

  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(),
                                                                 SDL_free);
  // SDL ends the list with an entry whose language is null, so an empty list is caught here too.
  const std::string code = locales && locales->language ? LanguageOf(locales->language) : "";
  // "C.UTF-8" arrives here as "c", which names no language.
  return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

void Device::OpenUrl(const std::string& url) {
  if (!IsLink(url)) return LogWarning("\"{}\" is not a link that can be opened", url);
  HandToSystem(url);
}

void Device::OpenShippedPage(const std::string& name) {
  // The address is built here, so it skips IsLink.
  HandToSystem(FileUrl(Runtime::Current().options().contentDir / name));
}

void Device::HandToSystem(const std::string& url) {
  // Repeated links are each kept, in the order of the calls.
  if (Runtime::Current().options().offScreen) {
    openedUrls_.push_back(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("Cannot open {}: {}", url, SDL_GetError());
  }
}

void Device::MoveToBackground() const {
  // Calling an empty std::function would throw.
  if (onMoveToBackground) onMoveToBackground();
}

}  // namespace vorqa::engine
