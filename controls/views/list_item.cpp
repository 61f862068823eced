#include "controls/views/list_item.h"

#include "controls/views/list_view.h"

#include <QObject>

TvnListItem::TvnListItem()
    : QTreeWidgetItem(QTreeWidgetItem::UserType)
{
}

TvnListItem::~TvnListItem()
{
    P_Free_Data();
}

void TvnListItem::P_Set_Data(std::unique_ptr<TData_ListItem> xcData)
{
    P_Free_Data();
    fData = std::move(xcData);
}

void TvnListItem::P_Free_Data()
{
    if (!fData) {
        return;
    }
    QObject* extra = fData->_Extra_Data;
    fData->_Extra_Data = nullptr;
    delete extra;
    fData.reset();
}

void TvnListItem::P_Set_ImageIndex(int xcImageIndex)
{
    fImageIndex = xcImageIndex;
    const auto* list_view = qobject_cast<const TvnListView*>(treeWidget());
    setIcon(0, list_view ? list_view->F_Small_Image(xcImageIndex) : QIcon());
}

void TvnListItem::P_Set_Image(int xcImageIndex, const QIcon& xcIcon)
{
    fImageIndex = xcImageIndex;
    setIcon(0, xcIcon);
}

QVariant TvnListItem::data(int xcColumn, int xcRole) const
{
    QVariant value = QTreeWidgetItem::data(xcColumn, xcRole);
    if (xcRole == Qt::TextAlignmentRole && !value.isValid()) {
        if (const QTreeWidget* list_View = treeWidget()) {
            return list_View->headerItem()->data(xcColumn, Qt::TextAlignmentRole);
        }
    }
    return value;
}

QTreeWidgetItem* TvnListItem::clone() const
{
    auto* copy = new TvnListItem;
    for (int column = 0; column < columnCount(); ++column) {
        copy->setText(column, text(column));
        copy->setTextAlignment(column, Qt::Alignment(textAlignment(column)));
        copy->setIcon(column, icon(column));
    }
    if (data(0, Qt::CheckStateRole).isValid()) {
        copy->setCheckState(0, checkState(0));
    }
    copy->fImageIndex = fImageIndex;
    copy->fStateIndex = fStateIndex;
    if (fData) {
        auto copied = std::make_unique<TData_ListItem>(*fData);
        copied->_Extra_Data = nullptr;
        copy->fData = std::move(copied);
    }
    return copy;
}
