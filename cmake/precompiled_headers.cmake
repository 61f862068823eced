# Precompiled headers: most of the text of each translation unit is Qt's and the standard library's, parsed again
# for every source file without them. The libraries and the test programs each precompile the headers they share;
# the application library reuses the widget library's (same flags). With full debug information (-g) the
# precompiled header grows so large that reading it costs what it saves; the presets build with line tables only
# (-g1), which keeps file and line in backtraces and sanitizer reports.
option(VELNOR_PCH "Precompile the common Qt and standard headers" ON)

set(VELNOR_PCH_CORE_HEADERS
  <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo>
  <QPointer> <QVariant> <QUrl> <QImage> <QRect>
  <algorithm> <array> <functional> <memory> <optional> <utility> <vector>)
set(VELNOR_PCH_WIDGET_HEADERS ${VELNOR_PCH_CORE_HEADERS}
  <QWidget> <QPainter> <QEvent> <QKeyEvent> <QMouseEvent> <QApplication> <QMenu> <QToolButton> <QAction> <QLabel>)
set(VELNOR_PCH_TEST_HEADERS <gtest/gtest.h> <QTest>)

# Gives the target the precompiled headers of its layer ("core" or "widgets"), with the test headers when asked.
function(velnor_precompile_headers target layer)
  if(NOT VELNOR_PCH)
    return()
  endif()
  if(layer STREQUAL "core")
    set(headers ${VELNOR_PCH_CORE_HEADERS})
  else()
    set(headers ${VELNOR_PCH_WIDGET_HEADERS})
  endif()
  if("TEST" IN_LIST ARGN)
    list(APPEND headers ${VELNOR_PCH_TEST_HEADERS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
