#pragma once
// Controls bound to an action follow every change of it. Any control shows the action's hint, enabled and
// visible state; a button also shows its image and, when it is to show a caption, the action's caption; a click
// on it runs the action. A button bound without caption keeps none, also when the action's caption changes.

class QWidget;
class TvnBasic_Action;
class TvnButton;

void P_Bind_Control_To_Action(QWidget* xcControl, TvnBasic_Action* xcAction);
void P_Bind_Button_To_Action(TvnButton* xcButton, TvnBasic_Action* xcAction, bool xcIs_Caption);
