// Plays made up from a seed: the same for the same seed, over every kind of
// step and every level, and played on the core without a fault.

#include "play/PlayRunner.h"
#include "play/PlayText.h"
#include "play/RandomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The two equal plays are made one after the other in the same process, so a generator that
// carried state over from one call to the next would fail here.
TEST(RandomPlayTest, ASeedMakesItsPlayAndAnotherSeedAnother)
{
    EXPECT_TRUE(RandomPlay(3, 200) == RandomPlay(3, 200));
    EXPECT_FALSE(RandomPlay(3, 200) == RandomPlay(4, 200));
}

TEST(RandomPlayTest, APlayReachesEveryKindOfStepAndEveryLevel)
{
    // The texts of all three seeds are pooled: a kind of step has to turn up in one of the plays,
    // not in each.
    std::vector<std::string> texts;
    for (std::uint32_t seed : {1u, 2u, 3u})
        for (const TStep& step : RandomPlay(seed, 3000).steps) {
            texts.push_back(StepText(step));
            // The window comes before the button in a step's text, so the kind "press main" can't
            // tell the buttons apart. They get entries of their own, by enum value, as "button 0".
            if (const auto* pointer = std::get_if<TPointerStep>(&step.action))
                texts.push_back("button " + std::to_string(static_cast<int>(pointer->button)));
        }
    // A kind matches a text's beginning only where a word ends. "tick" matches "tick 5", but "key
    // E" doesn't match "key End" or "key Escape", which would otherwise hide a missing E.
    const auto made = [&texts](const std::string& kind) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.compare(0, kind.size(), kind) == 0 && (text.size() == kind.size() || text[kind.size()] == ' ');
        });
    };
    for (const char* kind : {"press main", "release main", "move main", "press about", "release about", "move about",
                             "button 0", "button 1", "button 2", "tick", "key F2", "key Escape", "key Enter",
                             "key Alt+G", "key Alt+O", "key N", "key I", "key P", "key R", "key E",
                             "key Left", "key Right", "key Up", "key Down", "key Home", "key End", "key Ctrl+Home",
                             "key Ctrl+End", "key PageUp", "key PageDown", "key Space", "key M", "key Menu",
                             "menu Gra/Nowa", "menu Gra/Początkujacy", "menu Gra/Średniozaawansowany",
                             "menu Gra/Ekspert", "menu O programie/Inormacje", "about link", "about ok",
                             "about close"})
        EXPECT_TRUE(made(kind)) << kind;
}

TEST(RandomPlayTest, AMadeUpPlayRunsOnTheCoreAndLeavesTheBoxClosed)
{
    for (std::uint32_t seed : {11u, 12u}) {
        const TPlay play = RandomPlay(seed, 1500);
        std::set<std::string> levels;
        std::size_t frames = 0;
        std::size_t withBox = 0;
        std::string last;
        // The callback gets one frame more than there are steps. `last` is overwritten at every
        // frame and so ends as the windows shown after the final step.
        const std::vector<std::string> errors = RunPlay(play, [&](const TStep*, const TFrame& frame) {
            ++frames;
            levels.insert(frame.level);
            withBox += frame.Picture("about") != nullptr;
            last = frame.WindowsShown();
        });
        EXPECT_EQ(errors, std::vector<std::string>{}) << seed;
        EXPECT_EQ(frames, play.steps.size() + 1) << seed;
        EXPECT_EQ(levels.size(), 3u) << seed;
        // Without a frame showing the box, the check that it ends closed would prove nothing.
        EXPECT_GT(withBox, 0u) << seed;
        EXPECT_NE(last, "main about") << seed;
    }
}
