#include "windows/message_geometry.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int cLine_Height = 15;
constexpr int cText_Margin = 140;
constexpr int cMessage_Row_Height = 18;
constexpr int cPath_List_Margin = 19;
constexpr int cRow_List_Margin = 60;
constexpr int cMinimum_Height = 150;

}  // namespace

int F_Message_Base_Height(int xcLine_Count)
{
    return xcLine_Count * cLine_Height + cText_Margin;
}

int F_Message_Path_List_Height(int xcBase_Height, int xcLine_Count)
{
    return xcLine_Count * cMessage_Row_Height + xcBase_Height + cPath_List_Margin;
}

int F_Message_Row_List_Height(int xcBase_Height, int xcRow_Count)
{
    return xcBase_Height + xcRow_Count * cMessage_Row_Height + cRow_List_Margin;
}

int F_Message_Tree_Height(int xcBase_Height, int xcNode_Count)
{
    return xcNode_Count * cMessage_Row_Height + xcBase_Height;
}

int F_Message_Window_Height(int xcRequested_Height, int xcHeight_Limit)
{
    return std::max(cMinimum_Height, std::min(xcRequested_Height, xcHeight_Limit));
}

int F_Message_Line_Count(const QString& xcText)
{
    static const QRegularExpression line_end("\r\n|\n|\r");
    return static_cast<int>(xcText.split(line_end).size());
}
