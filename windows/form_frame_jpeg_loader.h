#pragma once
// Loading a JPEG picture into an image control, as the logo banner and the message page do.

#include <QString>

class QLabel;

// When the file exists: loads it as JPEG, sizes the image control to the picture and shows it there. Otherwise
// tells the user that the file does not exist (the message, a line break and the file name).
void P_Load_Jpeg_To_Image(const QString& xcFile_Name, QLabel* xcImage);
