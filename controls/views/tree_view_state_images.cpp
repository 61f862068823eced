// The state images of TvnTreeView: a node with a state index shows the picture of that index from the tree's state
// images in front of its own picture and caption, as a small marker (a check, a missing file).

#include "controls/image_list.h"
#include "controls/views/tree_node.h"
#include "controls/views/tree_view.h"

#include <QPainter>
#include <algorithm>
#include <QStyledItemDelegate>

namespace {

constexpr int cState_Image_Gap = 2;

class TvnTree_State_Delegate : public QStyledItemDelegate
{
public:
    explicit TvnTree_State_Delegate(TvnTreeView* xcTree) : QStyledItemDelegate(xcTree), fTree(xcTree) {}

    void paint(QPainter* xcPainter, const QStyleOptionViewItem& xcOption, const QModelIndex& xcIndex) const override
    {
        const QPixmap state = F_State_Pixmap(xcIndex);
        if (state.isNull()) {
            QStyledItemDelegate::paint(xcPainter, xcOption, xcIndex);
            return;
        }
        const QRect area = xcOption.rect;
        xcPainter->drawPixmap(area.left(), area.top() + (area.height() - state.height()) / 2, state);
        QStyleOptionViewItem rest = xcOption;
        rest.rect.setLeft(area.left() + state.width() + cState_Image_Gap);
        QStyledItemDelegate::paint(xcPainter, rest, xcIndex);
    }

    QSize sizeHint(const QStyleOptionViewItem& xcOption, const QModelIndex& xcIndex) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(xcOption, xcIndex);
        const QPixmap state = F_State_Pixmap(xcIndex);
        if (!state.isNull()) {
            size.rwidth() += state.width() + cState_Image_Gap;
            size.setHeight(std::max(size.height(), state.height()));
        }
        return size;
    }

private:
    // The state picture of the index's node; null for none.
    QPixmap F_State_Pixmap(const QModelIndex& xcIndex) const
    {
        TvnImageList* images = fTree->aStateImages();
        const TvnTreeNode* node = xcIndex.column() == 0 ? fTree->F_Node_From_Index(xcIndex) : nullptr;
        if (!images || !node || node->aStateIndex() < 0) {
            return QPixmap();
        }
        return images->F_Pixmap(node->aStateIndex());
    }

    TvnTreeView* fTree;
};

}  // namespace

void TvnTreeView::P_Set_StateImages(TvnImageList* xcImageList)
{
    fStateImages = xcImageList;
    if (xcImageList && !dynamic_cast<TvnTree_State_Delegate*>(itemDelegate())) {
        setItemDelegate(new TvnTree_State_Delegate(this));
    }
    viewport()->update();
}

TvnTreeNode* TvnTreeView::F_Node_From_Index(const QModelIndex& xcIndex) const
{
    return static_cast<TvnTreeNode*>(itemFromIndex(xcIndex));
}
