#pragma once

#include <gmock/gmock.h>

#include "engine/template/template.h"
#include "framework/core/hooks.h"
#include "framework/resources/asset_bundle_manager.h"
#include "framework/ui/ui_root.h"
#include "framework/util/enum_name.h"
#include "support/engine_test.h"

namespace vorqa::test {

/// What happened, in order; a service.
struct Journal {
  static void Note(std::string line) { Service<Journal>().lines.push_back(std::move(line)); }
  /// The lines since the last call.
  static std::vector<std::string> Take() { return std::exchange(Service<Journal>().lines, {}); }

  std::vector<std::string> lines;
};

/// A test with the shipped UI root, whose reports go to the Journal.
class UITest : public EngineTest {
 protected:
  UITest() {
    Hooks().report = [](UIReport report, const std::string& name) {
      Journal::Note(fmt::format("{} {}", EnumName(report), name));
    };
  }

  static void AddTemplate(const std::string& path, const std::string& json) {
    AssetBundleManager::Instance().AddAssetCache(path, std::make_shared<Template>(path, json));
  }

  /// Makes nodes below every panel of the usual level.
  static Node* Make(const std::string& json) {
    return Template("test", json).Instantiate(UIRoot::Instance().Container(UILevel::Menu));
  }
};

}  // namespace vorqa::test
