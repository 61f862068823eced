#pragma once
// TFrame_Data_Backup_For_Conf: the configuration page of the data backup: what is backed up (all of the family's
// data or this program's), the folder, the file style (one zip file, with or without password), the password (its
// button shown only for the style with password, the password kept while hidden) and whether the folder opens
// after a backup. The several-files style, which no backup writes, is not offered.

#include "services/configuration_page.h"

class TvnBrowse;
class TvnButton;
class TvnCheckBox;

class TFrame_Data_Backup_For_Conf : public TFrame_Mother_For_Conf
{
    Q_OBJECT

public:
    explicit TFrame_Data_Backup_For_Conf(QWidget* xcParent = nullptr);

    TvnButton* vnButton_Backup_Target = nullptr;
    TvnBrowse* vnBrowse_Backup_Folder = nullptr;
    TvnButton* vnButton_Backup_File_Style = nullptr;
    TvnButton* vnButton_Zip_Password = nullptr;
    TvnCheckBox* vnCheckBox_Is_Open_Folder_After_Backup = nullptr;

    // Title WD0223, image 33; the folder editor's title WD0122; the password button's title WD0121, a password
    // typed (twice) in the popup its click opens.
    void P_Prepare(bool xcIs_For_Configuration) override;
    // The style with password needs a password: without one the dialog stays open on this page and the password
    // popup opens.
    bool F_Is_Ready_To_Form_Close() override;
    // The folder (without double quotes), the target, the file style, the password (also while its button is
    // hidden) and the check box into the basic record.
    void P_on_ShowModal_for_Configuration_OK() override;

protected:
    // The controls from the basic record.
    void PP_Prepare_Controls() override;

private:
    void P_Prepare_Target_Button();
    void P_Prepare_File_Style_Button();
};
