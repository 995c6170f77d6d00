/*
 * Checks what the engine takes from its surroundings at a start: the system's language, links to
 * open and the deployment settings. Tests change the environment, options or files first and then
 * restart, since the engine reads them as it starts. DeploymentTest writes a shipped file and an
 * overriding one to the temporary directory, and reads the merged result through GetDeployment.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "engine/device/deployment.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace vorqa::test {
namespace {

using namespace ::testing;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheLanguageIsTheOptionElseTheSystems) {
  const struct {
    const char *option, *system, *language;
  } cases[] = {{"RU", "de_DE.UTF-8", "ru"}, {"", "de_DE.UTF-8", "de"}, {"", "C.UTF-8", "en"}};
  // LANGUAGE can also name the preferred languages, so it is cleared to let LANG decide.
  unsetenv("LANGUAGE");
  for (const auto& [option, system, language] : cases) {
    setenv("LANG", system, 1);
    options.language = option;
    Restart();
    // The option comes back in lower case, a locale is cut to its language, and C, which names
    // none, falls back to English.
    EXPECT_EQ(GetDevice().SystemLanguage(), language);
  }
}

TEST_F(DeviceTest, OnlyLinksAreOpened) {
  // Refused are the empty string, an option, a path, a file URL and a web link with a line break
  // inside.
  for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a.example/\nb",
                          "https://a.example/", "mailto:a@a.example", "market://details?id=a"}) {
    GetDevice().OpenUrl(url);
  }
  EXPECT_THAT(GetDevice().openedUrls(),
              ElementsAre("https://a.example/", "mailto:a@a.example", "market://details?id=a"));
}

class DeploymentTest : public EngineTest {
 protected:
  // Both files are written anew on each call, so one case's overrides do not reach the next.
  void StartWith(std::string_view overrides) {
    options.contentDir = temp.path() / "content";
    options.deploymentFile = temp.path() / "mine.json";
    ReplaceFile(options.contentDir / "deployment.json",
                R"({"host": "", "page": "shipped", "tokens": {"a": "1", "b": "2"}})");
    ReplaceFile(options.deploymentFile, overrides);
    Restart();
  }
};

// Objects merge key by key: tokens keeps a from the shipped file and takes b from the override. A
// key that the shipped file lacks can still be read, but is logged as a problem, which catches
// misspellings.
TEST_F(DeploymentTest, AFileOverridesOnlyWhatItNames) {
  StartWith(R"({"host": "mine", "tokens": {"b": "3"}, "hots": ["x"]})");

  EXPECT_EQ(GetDeployment().Text("host"), "mine");
  EXPECT_EQ(GetDeployment().Text("page"), "shipped");
  EXPECT_EQ(GetDeployment().Text("tokens", "a"), "1");
  EXPECT_EQ(GetDeployment().Text("tokens", "b"), "3");
  EXPECT_EQ(GetDeployment().Text("tokens", "absent"), "");
  EXPECT_THAT(GetDeployment().List("hots"), ElementsAre("x"));
  EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("hots")));
}

TEST_F(DeploymentTest, ABadFileStopsTheStartNamingFileAndFault) {
  const struct {
    const char *text, *fault;
  } cases[] = {{R"({"host": )", "line 1"},
               {"[]", "one JSON object"},
               {R"({"host": 5})", "\"host\" must be a JSON string"},
               {R"({"tokens": {"a": null}})", "\"tokens\" must hold text"}};
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { StartWith(bad.text); }, ThrowsMessage<std::runtime_error>(AllOf(
                                                  HasSubstr("mine.json"), HasSubstr(bad.fault))));
  }
  // A deployment file that is named must exist. The shipped one is still in place from the loop,
  // so the error is about this path.
  options.deploymentFile = temp.path() / "missing.json";
  EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("No such file")));
}

}  // namespace
}  // namespace vorqa::test
