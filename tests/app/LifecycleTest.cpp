#include <gtest/gtest.h>

#include <string>

#include "host/window/Lifecycle.h"

namespace {

struct Recorder {
  std::string log;
  app::Lifecycle life{{[this] { log += "P"; }, [this] { log += "R"; }, [this] { log += "S"; }}};
};

TEST(Lifecycle, EachChangeReachesTheGameOnce) {
  struct Case {
    const char* steps;  // f/F focus lost/gained, m/M minimised/restored, b/B background/foreground
    const char* log;
  } cases[] = {
      {"fF", ""},       {"ffFF", ""},  // another window taking the focus is not the background
      {"mfFM", "PR"},                  // focus back while still minimised: stays paused
      {"fmMF", "PR"},                  // minimised while unfocused pauses, restored resumes
      {"bB", "PSR"},                   // the background makes the save durable
      {"bbB", "PSR"},                  // will- and did-enter-background: one save
      {"fbBF", "PSR"},                 // unfocused, then the background: paused and saved once
      {"MFB", ""},                     // nothing to resume when never paused
      {"mMmM", "PRPR"},
  };
  for (const Case& c : cases) {
    Recorder r;
    for (const char* s = c.steps; *s; ++s) {
      switch (*s) {
        case 'f':
        case 'F':
          r.life.SetFocused(*s == 'F');
          break;
        case 'm':
        case 'M':
          r.life.SetMinimised(*s == 'm');
          break;
        case 'b':
          r.life.EnterBackground();
          break;
        case 'B':
          r.life.EnterForeground();
          break;
      }
    }
    EXPECT_EQ(r.log, c.log) << c.steps;
  }
}

}  // namespace
