#pragma once
// TFrame_Sound_Browse: one row of the Sound page of the configuration dialog, for one event sound: a check box
// that switches the sound on, and under it the sound-file editor with its Play/Stop button, enabled while the box
// is checked.

#include <QString>
#include <QWidget>

class TvnBrowseSound;
class TvnCheckBox;

class TFrame_Sound_Browse : public QWidget
{
    Q_OBJECT

public:
    static constexpr int cWidth = 926;
    static constexpr int cHeight = 48;

    // 926 x 48: the check box along the top (21 high, anchored left, top and right) and the editor 27 pixels
    // below it.
    explicit TFrame_Sound_Browse(QWidget* xcParent = nullptr);

    TvnCheckBox* vnCheckBox_Sound_of = nullptr;
    TvnBrowseSound* vnBrowseSound_Sound_of = nullptr;

    const QString& aTitle() const { return fTitle; }
    // The check box's caption; the editor keeps no title of its own and is enabled while the box is checked.
    void P_Set_Title(const QString& xcTitle);
    bool aIs_Checked() const;
    void P_Set_Is_Checked(bool xcIs_Checked);
    // The editor's text without double quotes.
    QString ad_File() const;
    void P_Set_d_File(const QString& xcd_File);

private:
    QString fTitle;
};
