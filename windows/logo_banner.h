#pragma once
// TvnLogo_Banner: a white strip across the top of a window that shows the family logo picture (aFile_Name,
// "Head.jpg", in the core folder's "Image/" folder) when that file holds a picture. The picture is centred in the
// strip and opens the banner's web address when clicked. P_Load fetches a missing picture from the web address.

#include "controls/panel.h"

#include <QPointer>
#include <functional>

class QLabel;

class TvnLogo_Banner : public TvnPanel
{
    Q_OBJECT

public:
    // The built-in web address and the picture's folder under it.
    static const QString cDefault_URL;
    static const QString cDefault_Server_Image_Folder;
    // The height of the strip.
    static constexpr int cBanner_Height = 35;
    // How long a fetch may stay without progress.
    static constexpr int cDownload_Timeout_Milliseconds = 15000;

    // Top-aligned, no frame, its own white background, 35 high; the built-in web address; aFile_Name "Head.jpg".
    explicit TvnLogo_Banner(QWidget* xcParent = nullptr);

    const QString& aURL() const { return fURL; }
    void P_Set_URL(const QString& xcURL) { fURL = xcURL; }
    const QString& aServer_Image_Folder() const { return fServer_Image_Folder; }
    const QString& aFile_Name() const { return fd_Logo_File; }
    // Stores the name and the image folder (gd_Image_Folder); when the name is not empty and the file there holds
    // a picture, shows it: the image control is made when missing, the picture loaded, the strip made 35 high and
    // the picture centred (with the web address as hint, a pointing-hand cursor and a click that opens the
    // address). A file that is missing or holds no picture shows nothing.
    void P_Set_File_Name(const QString& xcFile_Name);
    // The image control; nullptr until a picture is shown.
    QLabel* aImage_Logo() const { return fImage_Logo; }

    // The form's resize handler, which the banner calls (with itself as the sender) after centring the picture.
    std::function<void(QObject* xcSender)> aOn_Form_Resize;

    // When the picture file is missing, fetches it from aURL + "/" + the server folder + "/" + the file name
    // (15-second time-out) and shows it once it has come; a fetch that fails leaves the banner as it is.
    void P_Load();

    // Hides the banner, but not under the pointer: while the pointer is on the banner's window, what stands below
    // the banner would move up under it, so the banner goes when the pointer leaves the window.
    void P_Hide_Out_Of_The_Way();

protected:
    void resizeEvent(QResizeEvent* xcEvent) override;
    bool eventFilter(QObject* xcWatched, QEvent* xcEvent) override;

private:
    QString F_d_Logo() const;
    // What a completely loaded picture does (see P_Set_File_Name).
    void P_On_Picture_Loaded();
    // Centres the picture and calls the form's resize handler.
    void P_Recentre();
    // Stores the fetched picture (nullptr: the fetch failed) and shows it.
    void P_On_Download_Finished(const QByteArray* xcPicture);

    // Whether a fetch is under way.
    bool fIs_Downloading = false;
    QString fServer_Image_Folder;
    QString fLocal_Image_Path;
    QString fd_Logo_File;
    QString fURL;
    QPointer<QLabel> fImage_Logo;
    bool fIs_Centring = false;
    bool fIs_Hide_Pending = false;
};
