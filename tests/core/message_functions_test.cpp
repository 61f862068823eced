#include "core/error_boundary.h"
#include "core/errors.h"
#include "core/event_sounds.h"
#include "core/message_functions.h"
#include "core/words.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

using vntest::F_Messages;

TEST(Message_Functions, Message_Is_Information_With_Its_Mother_And_Auto_Close)
{
    F_Messages().P_Queue_Answers({mrOk});
    EXPECT_EQ(F_Show_Message(QStringLiteral("저장했습니다."), nullptr, true), mrOk);
    ASSERT_EQ(F_Messages().aShown().size(), 1);
    const TRecord_Message& shown = F_Messages().aShown().first();
    EXPECT_EQ(shown._Text, QStringLiteral("저장했습니다."));
    EXPECT_EQ(shown._Message_Type, TEnum_Message_Type::mt_Information);
    EXPECT_TRUE(shown._Is_Auto_Terminate);
    EXPECT_EQ(shown._Button_Type, TEnum_Message_Button_Type::bt_OK);
}

TEST(Message_Functions, Question_Record_Fills_Type_Buttons_And_Default)
{
    TRecord_Message record;
    record._Text = QStringLiteral("q");
    F_Messages().P_Queue_Answers({mrNo});
    EXPECT_FALSE(F_Show_Question_Record(record));
    const TRecord_Message& shown = F_Messages().aShown().last();
    EXPECT_EQ(shown._Message_Type, TEnum_Message_Type::mt_Information);
    EXPECT_EQ(shown._Button_Type, TEnum_Message_Button_Type::bt_YesNo);
    EXPECT_EQ(shown._Default_vnButton, TEnum_Default_vnButton::db_No);

    // What the caller chose stays.
    record._Message_Type = TEnum_Message_Type::mt_Stop;
    record._Button_Type = TEnum_Message_Button_Type::bt_YesNoCancel;
    record._Default_vnButton = TEnum_Default_vnButton::db_Cancel;
    F_Messages().P_Queue_Answers({mrOk});
    EXPECT_TRUE(F_Show_Question_Record(record));
    EXPECT_EQ(F_Messages().aShown().last()._Message_Type, TEnum_Message_Type::mt_Stop);
    EXPECT_EQ(F_Messages().aShown().last()._Button_Type, TEnum_Message_Button_Type::bt_YesNoCancel);
    EXPECT_EQ(F_Messages().aShown().last()._Default_vnButton, TEnum_Default_vnButton::db_Cancel);
}

TEST(Message_Functions, Only_Ok_Answers_A_Question_With_Yes)
{
    for (int answer : {mrNone, mrCancel, mrNo, mrYes}) {
        F_Messages().P_Queue_Answers({answer});
        EXPECT_FALSE(F_Show_Question(QStringLiteral("q"))) << answer;
    }
    F_Messages().P_Queue_Answers({mrOk});
    EXPECT_TRUE(F_Show_Question(QStringLiteral("q"), nullptr, TEnum_Default_vnButton::db_OK));
    EXPECT_EQ(F_Messages().aShown().last()._Default_vnButton, TEnum_Default_vnButton::db_OK);
}

TEST(Message_Functions, Delete_Question_Text_By_Kind)
{
    P_Set_Word_Table({{QStringLiteral("WD0922"), QStringLiteral("A")},
                      {QStringLiteral("WD0486"), QStringLiteral("B")},
                      {QStringLiteral("WD0814"), QStringLiteral("C")}});
    const QList<QPair<int, QString>> cases = {{0, QStringLiteral("A\r\nx.txt")},
                                              {1, QStringLiteral("B\r\nx.txt")},
                                              {2, QStringLiteral("C\r\nx.txt")},
                                              {-5, QStringLiteral("C\r\nx.txt")}};
    for (const auto& [kind, text] : cases) {
        F_Show_Delete_Question(nullptr, kind, QStringLiteral("x.txt"));
        const TRecord_Message& shown = F_Messages().aShown().last();
        EXPECT_EQ(shown._Text, text) << kind;
        EXPECT_EQ(shown._Message_Type, TEnum_Message_Type::mt_Warning);
        EXPECT_EQ(shown._Default_vnButton, TEnum_Default_vnButton::db_No);
    }
    F_Show_Delete_Question(nullptr, 0);
    EXPECT_EQ(F_Messages().aShown().last()._Text, QStringLiteral("A"));
}

TEST(Message_Functions, Without_A_Service_A_Question_Is_Not_Answered_Yes)
{
    P_Install_Message_Service(nullptr);
    EXPECT_EQ(F_Show_Message(QStringLiteral("log only")), mrNone);
    EXPECT_FALSE(F_Show_Question(QStringLiteral("q")));
    P_Install_Message_Service(&F_Messages());
}

TEST(Error_Boundary, An_Escaping_Error_Is_Shown_And_The_Program_Goes_On)
{
    EXPECT_TRUE(P_Guard([] {}));
    EXPECT_TRUE(F_Messages().aShown().isEmpty());

    EXPECT_FALSE(P_Guard([] { throw ESQLite_Error(QStringLiteral("no such table: vnX"), 1); },
                         QStringLiteral("TvnSQLite.P_Execute")));
    EXPECT_FALSE(P_Guard([] { throw std::runtime_error("plain"); }));
    EXPECT_FALSE(P_Guard([] { throw 42; }));
    EXPECT_EQ(F_Messages().F_Texts(),
              (QStringList{QStringLiteral("TvnSQLite.P_Execute\r\nno such table: vnX"), QStringLiteral("plain"),
                           QStringLiteral("Unknown error")}));
}

namespace {
class TRecording_Sound_Player : public IEvent_Sound_Player
{
public:
    void P_Play_Sound(TEnum_Sound_Type xcSound_Type) override { aEvents.append(xcSound_Type); }
    void P_Play_System_Sound(const QString& xcAlias) override { aAliases.append(xcAlias); }
    QList<TEnum_Sound_Type> aEvents;
    QStringList aAliases;
};
}  // namespace

TEST(Event_Sounds, Reach_The_Installed_Player_Or_Nothing)
{
    P_Play_Event_Sound(TEnum_Sound_Type::st_Error);  // nothing installed: nothing happens
    TRecording_Sound_Player player;
    P_Install_Event_Sound_Player(&player);
    P_Play_Event_Sound(TEnum_Sound_Type::st_Copy_To_Clipboard);
    for (int index : {0, 4, 5, -1}) {
        P_Play_System_Sound(index);
    }
    P_Install_Event_Sound_Player(nullptr);
    EXPECT_EQ(player.aEvents, QList<TEnum_Sound_Type>{TEnum_Sound_Type::st_Copy_To_Clipboard});
    EXPECT_EQ(player.aAliases, (QStringList{QStringLiteral("SYSTEMHAND"), QStringLiteral("SYSTEMQUESTION")}));
}
