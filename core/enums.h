/*
 * Declares scoped enumerations through VN_ENUM, which gives each type its own F_Enum_Names
 * overload beside it. The generic functions pick the table by the enumeration's type: a value is
 * turned into a name by using it as an index, and a name into a value by searching for its
 * position. The enumerators therefore carry no explicit numbers, since a gap or an "= 5" would
 * break the match between value and position. Renaming an enumerator makes texts stored under the
 * old name unknown, so reading them yields the caller's default.
 */
#pragma once
// The enumerations shared by the whole program, in their ordinal order. Value names are stored in settings
// exactly as they stand, including their historical spellings (st_Decending, rt_Progrms).

#include "core/enum_names.h"

// The list serves twice, as the enumerators and as the text that is split into names at the first
// call for the type. Here pst_None is 0 and pst_Percent is 4, so F_Enum_Name finds "pst_Percent"
// at index 4, F_Enum_Value turns that text back into 4, and F_Enum_Count gives 6. Inserting a
// value in the middle shifts the numbers after it: names already stored still resolve, but code
// that keeps or compares the plain integers does not follow. Prefixes such as bt_, ft_ and st_
// recur in several lists below, which works because the enumerations are scoped.
VN_ENUM(TEnum_Progress_Show_Type, pst_None, pst_Caption, pst_Count_Down, pst_Number, pst_Percent, pst_Item_n_Total)
VN_ENUM(TEnum_Progress_Design_Style, pds_Lime, pds_Purple, pds_Gray, pds_Red)
VN_ENUM(TEnum_Font_Size, fs_9, fs_10, fs_12, fs_14, fs_16)
VN_ENUM(TEnum_Frame_Type, ft_Common, ft_Download, ft_This_Application)
VN_ENUM(TEnum_DB_Type,
        dt_Component, dt_Configuration, dt_Common_Configuration, dt_FTP_Common, dt_Video_Common, dt_Planner_Common,
        dt_SMS_Common, dt_Velnor_Programs, dt_Download_Common, dt_Proxy_Common, dt_Favorite_File_n_Folder)
VN_ENUM(TEnum_Table_Column_Type,
        tct_Unique_ID, tct_Enum, tct_Text, tct_Boolean, tct_Integer, tct_Integer_2, tct_Blob, tct_String_20,
        tct_String_40, tct_String_100)
VN_ENUM(TEnum_Overwrite_Type, ot_Overwrite, ot_Skip, ot_Continue, ot_Question)
VN_ENUM(TEnum_XML_Encoding_Type, e_None, e_UTF_8, e_UTF_16, e_EUC_KR)
VN_ENUM(TEnum_Mode, m_Open, m_Save)
VN_ENUM(TEnum_Panel_Type,
        pt_Normal, pt_Border, pt_Border_Top5, pt_Left_Border5, pt_Vertical_Border, pt_Border_Without_Top)
VN_ENUM(TEnum_IME_Mode, ime_None, ime_Han_Geul, ime_English)
VN_ENUM(TEnum_Visible_Type, vt_Enable, vt_False_n_Hide, vt_False_n_Show)
VN_ENUM(TEnum_Body_Type,
        bt_Fit, bt_No_Use, bt_Auto, bt_StatusBar, bt_StatusBar_n_Button, bt_StatusBar_2_n_Button,
        bt_StatusBar_2_n_Button_2, bt_Button, bt_Button_2)
VN_ENUM(TEnum_Enum_Event_Type, eet_Click, eet_Popup)
VN_ENUM(TEnum_Blink_Image_Type, it_Multimedia)
VN_ENUM(TEnum_Blink_Type,
        blt_Color_White_n_Black, blt_Waiting, blt_Recording, blt_Calling, blt_OnPlaying, blt_OnRunning_Network,
        blogt_None)
VN_ENUM(TEnum_Import_Type, it_Delete_n_Insert, it_Insert_Just_New, it_Exit)
VN_ENUM(TEnum_Import_n_Export_Type, ie_Import, ie_Export)
VN_ENUM(TEnum_DoubleClick_Result, dcr_Open_n_Select, dcr_Execute)
VN_ENUM(TEnum_Data_File_Type, dft_Buddy, dft_Database, dft_File_Backup)
VN_ENUM(TEnum_Default_vnButton, db_None, db_OK, db_No, db_Cancel)
VN_ENUM(TEnum_Message_Button_Type, bt_OK, bt_YesNo, bt_YesNoCancel, bt_YesCancel, bt_Confirmation)
VN_ENUM(TEnum_Message_Component_Type, mct_Normal, mct_ListView, mct_TreeView, mct_Input)
VN_ENUM(TEnum_Image_Size, is_Photo_48x48, is_Photo_150x150, is_Photo_200x150)
VN_ENUM(TEnum_Store_Path_Type, spt_No_Path, spt_Relative_Path, spt_Full_Path, spt_Full_Path_With_Drive)
VN_ENUM(TEnum_Open_Type, ot_Compress, ot_Extraction, ot_Read, ot_Add_Compress)
VN_ENUM(TEnum_Work_Result, wr_Not_Start, wr_Work_Done, wr_User_Cancel, wr_Error)
VN_ENUM(TEnum_TreeView_o_ListView_Type, tlt_ListView, tlt_TreeView)
VN_ENUM(TEnum_Window_Type,
        wt_Default, wt_Message, wt_Main, wt_Main_Auto_Resize, wt_Configuration, wt_Account, wt_Wizard, wt_Add,
        wt_Mother_Main, wt_Mother_Configuration)
VN_ENUM(TEnum_Edit_Mode, em_Insert, em_Modify, em_Show, em_Cancel, em_Save, em_Delete, em_Execute)
VN_ENUM(TEnum_SIP_Recording_Type, sipr_None, sipr_Always, sipr_Selective)
VN_ENUM(TEnum_SIP_Recording_File_Type, siprft_MP3, siprft_WAV)
VN_ENUM(TEnum_SIP_SRTP_Type, sir_srtp_None, sir_srtp_Prefer, sir_srtp_Force)
VN_ENUM(TEnum_ObjectList_Event,
        oe_After_Save, oe_Load_By_Single_XML, oe_After_First_Load_From_OJ, oe_After_Add_From_OJ_Child,
        oe_Before_Fill, oe_After_Fill, oe_Before_Delete_PV_Item, oe_After_Delete_PV_Item, oe_Free_Concern_OJ_Data,
        oe_Before_Free_OJ_Datas_o_Close, oe_After_Free_OJ_Datas_o_Close, oe_Before_Delete_All_From_PV,
        oe_After_Delete_All_From_PV)
VN_ENUM(TEnum_Data_Save_Type, vt_File, vt_Folder)
VN_ENUM(TEnum_Action, a_Insert, a_Delete, a_Delete_All, a_Modify)
VN_ENUM(TEnum_Fill_Type, ft_Null, ft_Exist, ft_Drag, ft_WebCam_Capture, ft_Load, ft_Paste, ft_Assigned)
VN_ENUM(TEnum_License_Type, lt_All_Free, lt_Non_Commercial_Free, lt_Commercial, lt_Partnership_Commercial)
VN_ENUM(TEnum_Velnor_Program_Category,
        vpt_Server, vpt_Development, vpt_Utility, vpt_Network, vpt_Web, vpt_Multimedia, vpt_Security, vpt_Business,
        vpt_Game, vpt_Fortune, vpt_Community, vpt_None)
VN_ENUM(TEnum_Message_Type, mt_None, mt_Warning, mt_Stop, mt_Information, mt_Help)
VN_ENUM(TEnum_Button_Type,
        bt_None, bt_Save, bt_Search, bt_DateTime, bt_Add, bt_Delete, bt_File_Open, bt_Form_WebCam, bt_Cancel,
        bt_Close, bt_Check, bt_Google, bt_Yahoo, bt_Homepage, bt_ID, bt_MSN, bt_Skype_ID, bt_Password_With_Popup,
        bt_Password_Without_Popup, bt_Password_Change_Without_Popup, bt_Email, bt_Office_Phone, bt_Fax,
        bt_Office_Fax, bt_SIP, bt_Phone, bt_Address, bt_Select, bt_File_Browse, bt_Cellular, bt_sDate,
        bt_Copy_To_Clipboard)
VN_ENUM(TEnum_Type_of_Select_DateTime,
        tosd_DateTime, tosd_Date, tosd_Time, tosd_Minute, tosd_Month, tosd_Day, tosd_DateTime_UnCheck,
        tosd_DateTime_With_Lunar, tosd_Date_With_Lunar, tosd_Day_Hour_Minute_With_UnSupport_Zero)
VN_ENUM(TEnum_Filter_Type,
        ft_Text, ft_Sound, ft_MP3_Converter, ft_Image, ft_All, ft_Zip, ft_XML, ft_Excel, ft_Web_File)
VN_ENUM(TEnum_Column_Type,
        ct_Number, ct_String, ct_Name, ct_Date, ct_IP, ct_URL, ct_Status, ct_Tag, ct_Timer, ct_Progress, ct_Version,
        ct_Hotkey, ct_Category, ct_Size, ct_Check)
VN_ENUM(TEnum_Serial_Type, st_None, st_Ascending, st_Decending)
VN_ENUM(TEnum_Clear_Type, ct_Clear, ct_Free, ct_None)
VN_ENUM(TEnum_File_o_Folder_Type, fft_File, fft_Folder, fft_File_n_Folder, fft_Link, fft_DOTDOTDOT)
VN_ENUM(TEnum_File_Type, ft_Photo)
VN_ENUM(TEnum_Sound_Type,
        st_Error, st_Work_Done, st_Auto_Terminate, st_Internet_Connect, st_Internet_DisConnect, st_Capture, st_Alarm,
        st_Copy_To_Clipboard, st_Silent)
VN_ENUM(TEnum_Border_Type,
        bt_Normal, bt_RunTime_Hide_Horizontal_Border, bt_RunTime_Hide_Vertical_Border, bt_RunTime_Show_Bottom_Border,
        bt_RunTime_Show_Top_Border, bt_RunTime_Hide_Border)
VN_ENUM(TEnum_Reg_Type,
        rt_Common, rt_Component, rt_Configuration, rt_Basic_Configuration, rt_FTP_Common, rt_Video_Common,
        rt_SMS_Common, rt_Planner_Common, rt_Progrms, rt_Download, rt_Velnor_Account)
VN_ENUM(TEnum_Edit_Type,
        et_Normal, et_Password, et_Email, et_SIP, et_Homepage, et_Number, et_Number_n_Point, et_Number_n_Hyphone,
        et_English_n_Number_n_UnderBar, et_FTP_n_FTPS, et_FTP, et_FTPS, et_HTTP, et_HTTPS, et_Korean_SSN)
VN_ENUM(TEnum_Window_Size,
        ws_200x130, ws_200x150, ws_200x170, ws_200x200, ws_200x250, ws_200x320, ws_200x400, ws_250x170, ws_250x200,
        ws_250x250, ws_250x300, ws_250x350, ws_250x400, ws_250x450, ws_300x300, ws_350x200, ws_400x350, ws_450x300,
        ws_450x350, ws_450x400, ws_450x450, ws_450x480, ws_500x400, ws_700x450, ws_800x450, ws_800x600, ws_1024x768,
        ws_1150x450)
VN_ENUM(TEnum_Form_Position_Style,
        fps_Normal, fps_Mother_Center_n_Child_Right, fps_Mother_Center_n_Child_Left, fps_Child_Inside_LB,
        fps_Child_Inside_LC, fps_Child_Inside_LT, fps_Child_Inside_RT, fps_Child_Inside_RC, fps_Child_Inside_RB,
        fps_Child_LT, fps_Child_LC, fps_Child_LB, fps_Child_RT, fps_Child_RC, fps_Child_RB, fps_Child_TC,
        fps_Child_LBB, fps_Child_RBR, fps_Child_T, fps_Child_B, fps_Child_Center_over_Mother, fps_Main_Monitor_Center)
VN_ENUM(TEnum_Form_Do_Position_Mode, fdpm_First, fdpm_Change)
VN_ENUM(TEnum_StatusBar_Type,
        sbt_Log, sbt_Cancel_n_Progress_Total_n_Progess_Item, sbt_Time, sbt_Network, sbt_Google_Search,
        sbt_Yahoo_Search, sbt_Speed_News, sbt_Song, sbt_Auto_Terminate, sbt_TrackBar, sbt_TrackBar_ComboBox,
        sbt_Auto_Execute, sbt_ProgressBar, sbt_Cancel_n_Progress, sbt_LogIn_Status, sbt_Text_3,
        sbt_Status_2_n_Progress_1, sbt_Text_2_n_Progress_2, sbt_Status, sbt_Progress_1_n_Text_1, sbt_This_Program,
        sbt_This_Program_2, sbt_This_Program_3, sbt_Search, sbt_Info, sbt_Hint)
VN_ENUM(TEnum_Application_Target, at_None, at_All, at_Several_Application, at_Target_Application)
VN_ENUM(TEnum_Application_Event,
        ae_None, ae_Close, ae_Hi_I_m_Started, ae_Upload_List, ae_Backup, ae_Application_Terminate, ae_Need_Load_Data,
        ae_TTS, ae_Download, ae_Need_On_Received)
VN_ENUM(TEnum_Escape_Key_Do_Type, ekdt_No_Use, ekdt_Hide, ekdt_TrayIcon)
VN_ENUM(TEnum_Auto_Terminate_Type, att_Program, att_OS)
VN_ENUM(TEnum_Backup_File_Style, bfs_One_Zip_File_Without_Password, bfs_One_Zip_File_With_Password, bfs_Several_Files)
VN_ENUM(TEnum_Auto_Backup_Target, abt_All_Velnor, abt_This_Program)
VN_ENUM(TEnum_Period_Event_Type,
        pet_After_Time, pet_Fixed_Time, pet_Everyday, pet_Every_Hour, pet_Every_Week, pet_Every_Month)
VN_ENUM(TEnum_Day_of_Week, dow_Sunday, dow_Monday, dow_Tuesday, dow_Wednesday, dow_Thursday, dow_Friday, dow_Saturday)
VN_ENUM(TEnum_DateTime_Type,
        dtt_Default, dtt_YMD_HMS, dtt_YMD_HM, dtt_YMD_H, dtt_YMD, dtt_MD_HMS, dtt_MD_HM, dtt_MD_H, dtt_MD)
VN_ENUM(TEnum_Show_AMPM, sap_Yes_Local_Lang, sap_No)
VN_ENUM(TEnum_Year_Type, yt_YYYY, yt_YY)
VN_ENUM(TEnum_Day_Type, sdt_Long, sdt_Short, sdt_None)
VN_ENUM(TEnum_Close_Time_of_USB_Eject,
        ctue_After_Backup, ctue_After_Restore, ctue_After_Backup_n_Restore, ctue_Always)
VN_ENUM(TEnum_Toast_Popup_Position, tpp_Left_Top, tpp_Left_Bottom, tpp_Right_Top, tpp_Right_Bottom, tpp_Center)

// The family-wide skin.
VN_ENUM(TEnum_Program_Skin, ps_White_Snow, ps_Dark_Night)

// The kind of value a settings read returns.
VN_ENUM(TEnum_Return_Type, rt_Integer, rt_String, rt_Boolean)

// The statement that the query object builds from its pending column values.
VN_ENUM(TEnum_Query_Type, qt_Insert, qt_Update)

// The kind of a skin item's value: a number, a colour or the name of a bitmap resource.
VN_ENUM(TEnum_Skin_Item_Kind, sik_Number, sik_Color, sik_Bitmap)

// The kinds of JSON values; a value's F_Self_Type_Name is its kind's name.
VN_ENUM(TEnum_JSON_Types, json_Base, json_Number, json_String, json_Boolean, json_Null, json_List, json_Object)

// Which buttons a window's title bar shows: all three, or the close button alone.
VN_ENUM(TEnum_Show_Button_Type, sbt_All, sbt_Close)

// The kind of one title-bar button.
VN_ENUM(TEnum_TitleBar_Button_Type, tbt_Max, tbt_Min, tbt_Close)

// Where a title-bar section stands: from the left, from the right, or stretched over the room between.
VN_ENUM(TvnTitleBar_Button_Align, tba_Left, tba_Right, tba_Client)
