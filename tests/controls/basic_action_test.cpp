#include "controls/basic_action.h"

#include <gtest/gtest.h>

namespace {

// Whether the handler runs after the steps that show, hide, enable and disable the action.
TEST(Basic_Action, A_Hidden_Action_Runs_As_Long_As_It_Was_Enabled_While_Shown)
{
    enum TStep { Hide, Show, Enable, Disable };
    struct TCase
    {
        const char* _Name;
        std::vector<TStep> _Steps;
        bool _Is_Run;
    };
    const TCase cases[] = {
        {"shown and enabled", {}, true},
        {"hidden", {Hide}, true},
        {"disabled, then hidden", {Disable, Hide}, false},
        {"hidden, shown again and disabled", {Hide, Show, Disable}, false},
        {"disabled, enabled again, hidden", {Disable, Enable, Hide}, true},
        {"shown and disabled", {Disable}, false},
    };
    for (const TCase& test_Case : cases) {
        SCOPED_TRACE(test_Case._Name);
        TvnBasic_Action action;
        int runs = 0;
        action.P_Set_On_Execute([&runs](QObject*) { ++runs; });
        for (TStep step : test_Case._Steps) {
            switch (step) {
            case Hide: action.setVisible(false); break;
            case Show: action.setVisible(true); break;
            case Enable: action.setEnabled(true); break;
            case Disable: action.setEnabled(false); break;
            }
        }
        EXPECT_EQ(action.F_Execute(), test_Case._Is_Run);
        EXPECT_EQ(runs, test_Case._Is_Run ? 1 : 0);
    }
}

TEST(Basic_Action, Without_A_Handler_Nothing_Runs)
{
    TvnBasic_Action action;
    EXPECT_FALSE(action.F_Execute());
}

}  // namespace
