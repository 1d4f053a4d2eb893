/*
 * Mirrors the core's frame list in a Qt list and turns mouse and key events into signals.
 * showFrames() is the way in: it compares what it is given with the shown entries, selection and
 * switches, and passes the differences on to the items and the selection model. showRowLook()
 * stores a row's icon, tooltip and runs as item data, which the delegate reads when it paints. The
 * mouse and key handlers do not call the item view's own, so the recorded selection keeps matching
 * the model between calls.
 */
#include "frames/ui/frame_list_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>
#include <optional>

#include "app/ui/game_name_status.h"
#include "app/ui/text_edge.h"
#include "frames/frame_entry.h"
#include "frames/frame_row.h"
#include "frames/list_motion.h"
#include "name/palette.h"

namespace gly {
namespace {

constexpr int kRunsRole = Qt::UserRole;  // the coloured runs, as [text, colour] pairs
const QColor kDarkGround(0x20, 0x20, 0x20);
const QColor kLightText(0xC8, 0xC8, 0xC8);

// The list key a Qt key is, if any.
std::optional<ListKey> listKeyOf(int key) {
    switch (key) {
        case Qt::Key_Up:
            return ListKey::Up;
        case Qt::Key_Down:
            return ListKey::Down;
        case Qt::Key_PageUp:
            return ListKey::PageUp;
        case Qt::Key_PageDown:
            return ListKey::PageDown;
        case Qt::Key_Home:
            return ListKey::Home;
        case Qt::Key_End:
            return ListKey::End;
        // keyPressEvent() leaves a key with no list key to the parent widget.
        default:
            return std::nullopt;
    }
}

// The number the signals carry for a button; 0 means the list does not handle it, and the callers
// drop the event.
int buttonNumber(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

// Every row keeps room for the warning icon, so that the entries stay
// aligned whether a row is marked or not. Rows stay as high as text alone
// makes them: the icon is no taller than a line.
class IconRoomDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem textOnly = option;
        QStyledItemDelegate::initStyleOption(&textOnly, index);
        // A marked row has an icon of its own, so the flag is cleared even though the qualified
        // call above skips this class's override.
        textOnly.features &= ~QStyleOptionViewItem::HasDecoration;
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const QSize text =
            style->sizeFromContents(QStyle::CT_ItemViewItem, &textOnly, QSize(), option.widget);
        // The width comes from the base hint, which goes through the override below and so
        // includes the icon's room; the height is that of text alone.
        return {QStyledItemDelegate::sizeHint(option, index).width(), text.height()};
    }

    // A row with coloured runs: the style draws its ground, selection and
    // icon, then each run follows in its colour.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariantList runs = index.data(kRunsRole).toList();
        // No runs are stored while colour codes are shown; the base class then draws the raw
        // entry.
        if (runs.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem look = option;
        initStyleOption(&look, index);
        // Without this the style would draw the whole entry beneath the runs.
        look.text.clear();
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &look, painter, option.widget);
        QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &look, option.widget);
        const QColor listText = look.palette.color(
            look.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        // The view uses the same painter for the rows that follow, so the font and pen are put
        // back afterwards.
        painter->save();
        painter->setFont(look.font);
        for (const QVariant& run : runs) {
            // showRowLook() packs the text first and the colour second, as decimal digits:
            // kListTextColour or a palette index.
            const QStringList parts = run.toStringList();
            const int colour = parts[1].toInt();
            painter->setPen(colour == kListTextColour ? listText
                                                      : QColor(QRgb(kPaletteRgb[colour])));
            painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              parts[0]);
            // Drawing does not move the rectangle. A run 40 pixels wide that starts at 24 puts the
            // next one at 64.
            room.setLeft(room.left() + look.fontMetrics.horizontalAdvance(parts[0]));
        }
        painter->restore();
    }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Makes the style set room aside even when the row has no icon. paint() and the base size
        // hint both get it through this override.
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
};

}  // namespace

FrameListWidget::FrameListWidget(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("lstframes"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view may measure one row for all, which holds because the delegate makes each a single
    // line high; rowsInView() also takes row 0's height for every row.
    setUniformItemSizes(true);
    // Qt's item drag stays off, since mouseMoveEvent() reports the drag instead.
    setDragEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    // The widget owns the delegate as its parent; setItemDelegate() itself takes no ownership.
    setItemDelegate(new IconRoomDelegate(this));
    warningIcon_ = style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

void FrameListWidget::showFrames(const std::vector<std::string>& entries,
                                 const std::vector<bool>& selected, int current,
                                 bool showColourCodes, const GameNameRules& game) {
    // Silences the widget's own signals while the core's state is shown. The selection model is a
    // separate object and still tells the view what to repaint.
    const QSignalBlocker blocker(this);
    // game_ is stored before the rows are redone, because showRowLook() reads it.
    if (game != game_) {
        game_ = game;
        for (int row = 0; row < static_cast<int>(shownEntries_.size()); ++row) showRowLook(row);
    }
    // The parameter hides the method of the same name, hence the explicit this.
    this->showColourCodes(showColourCodes);
    // Entries come first: the selection and the current frame refer to rows that must exist by
    // then.
    showEntries(entries);
    showSelection(selected);
    showCurrent(current);
}

void FrameListWidget::showEntries(const std::vector<std::string>& entries) {
    // Rows both lists have are updated in place. Going from 5 entries to 3 removes rows 3 and 4;
    // going from 3 to 5 appends them.
    const size_t kept = std::min(shownEntries_.size(), entries.size());
    if (shownEntries_.size() > kept) {
        model()->removeRows(static_cast<int>(kept), static_cast<int>(shownEntries_.size() - kept));
    }
    shownEntries_.resize(kept);
    // The flags of removed rows go too, so that rows added later start unselected, as new items
    // do.
    shownSelection_.resize(kept);
    for (size_t row = 0; row < kept; ++row) {
        if (shownEntries_[row] == entries[row])
            continue;
        item(static_cast<int>(row))->setText(toQString(entries[row]));
        shownEntries_[row] = entries[row];
        showRowLook(static_cast<int>(row));
    }
    QStringList added;
    for (size_t row = kept; row < entries.size(); ++row) added << toQString(entries[row]);
    addItems(added);
    // The texts are recorded before the last loop, as showRowLook() reads them from here and not
    // from the items.
    shownEntries_.insert(shownEntries_.end(), entries.begin() + kept, entries.end());
    shownSelection_.resize(entries.size(), false);
    for (size_t row = kept; row < entries.size(); ++row) showRowLook(static_cast<int>(row));
}

// Needs the item and its recorded entry to exist, and the game and the colour code switch to be up
// to date.
void FrameListWidget::showRowLook(int row) {
    const FrameRow look = frameRow(shownEntries_[row], colourCodesShown_, game_);
    QListWidgetItem* entry = item(row);
    // No icon at all on a clean row: a null icon would give it no icon room.
    entry->setData(Qt::DecorationRole, look.marked ? QVariant(warningIcon_) : QVariant());
    entry->setToolTip(findingsToolTip(look.findings));
    QVariantList runs;
    if (!colourCodesShown_) {
        for (const ColouredRun& run : look.runs)
            runs << QStringList{toQString(run.text), QString::number(run.colour)};
    }
    // An empty list replaces any older runs, which is how paint() learns to draw the entry as it
    // is.
    entry->setData(kRunsRole, runs);
}

void FrameListWidget::showColourCodes(bool shown) {
    // The switch starts as shown, so the first call with false is what sets the dark ground.
    if (shown == colourCodesShown_)
        return;
    colourCodesShown_ = shown;
    // Starting from the application's palette each time drops the dark colours when the codes are
    // shown again.
    QPalette look = QApplication::palette(this);
    if (!shown) {
        look.setColor(QPalette::Base, kDarkGround);
        look.setColor(QPalette::Text, kLightText);
    }
    setPalette(look);
    for (int row = 0; row < static_cast<int>(shownEntries_.size()); ++row) showRowLook(row);
}

void FrameListWidget::showSelection(const std::vector<bool>& selected) {
    // Rows whose selection changes, gathered into ranges: one call each way.
    QItemSelection toSelect;
    QItemSelection toDeselect;
    for (size_t row = 0; row < shownSelection_.size(); ++row) {
        // A row past the end of `selected` counts as unselected.
        const bool wanted = row < selected.size() && selected[row];
        if (shownSelection_[row] == wanted)
            continue;
        size_t last = row;
        // Extends the range while the next row changes the same way: if rows 2 to 4 are to be
        // selected and row 5 is already right, one range covers 2 to 4.
        while (last + 1 < shownSelection_.size() && shownSelection_[last + 1] != wanted &&
               (last + 1 < selected.size() && selected[last + 1]) == wanted) {
            ++last;
        }
        const QModelIndex first = model()->index(static_cast<int>(row), 0);
        const QModelIndex end = model()->index(static_cast<int>(last), 0);
        (wanted ? toSelect : toDeselect).select(first, end);
        for (size_t i = row; i <= last; ++i) shownSelection_[i] = wanted;
        row = last;
    }
    if (!toDeselect.isEmpty())
        selectionModel()->select(toDeselect, QItemSelectionModel::Deselect);
    if (!toSelect.isEmpty())
        selectionModel()->select(toSelect, QItemSelectionModel::Select);
}

void FrameListWidget::showCurrent(int current) {
    if (currentRow() == current)
        return;
    const QModelIndex index = current >= 0 ? model()->index(current, 0) : QModelIndex();
    // NoUpdate moves the current index alone; setCurrentRow() could select the row as well. For -1
    // the invalid index leaves no current row.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    if (index.isValid())
        scrollTo(index);
}

// The rows in view, for the core to find the row a key or a drag goes to.
ListViewport FrameListWidget::rowsInView() const {
    // In an empty list there is no index here and the row height is -1; the core's row functions
    // test the count before using either.
    const QModelIndex top = indexAt(QPoint(0, 0));
    return {count(), top.isValid() ? top.row() : 0, sizeHintForRow(0), viewport()->height()};
}

void FrameListWidget::mousePressEvent(QMouseEvent* event) {
    const int button = buttonNumber(event->button());
    if (button == 0)
        return;
    // Marks a press that began on the list; without it mouseMoveEvent() reports no drag.
    if (button == kLeftButton)
        leftHeld_ = true;
    const QModelIndex index = indexAt(event->position().toPoint());
    emit pressed(index.isValid() ? index.row() : -1, button, event->modifiers());
}

// Qt sends this in place of the second press, so quick clicks would lose every other press without
// it.
void FrameListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FrameListWidget::mouseMoveEvent(QMouseEvent* event) {
    // The flag says that the press began here, the event that the button is still down, should its
    // release have gone elsewhere.
    if (!leftHeld_ || !(event->buttons() & Qt::LeftButton))
        return;
    const int row = rowDraggedOver(event->position().toPoint().y(), rowsInView());
    if (row >= 0)
        emit draggedOver(row);
}

void FrameListWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonNumber(event->button());
    if (button == 0)
        return;
    if (button == kLeftButton)
        leftHeld_ = false;
    emit released(button);
}

void FrameListWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        emit deletePressed();
        return;
    }
    const auto key = listKeyOf(event->key());
    const int row = key ? rowAfterListKey(*key, currentRow(), rowsInView()) : -1;
    // No list key, or an empty list: the parent widget gets the key.
    if (row < 0) {
        event->ignore();
        return;
    }
    // At either end the key is used up without a signal: Up on row 0 stays there.
    if (row != currentRow())
        emit keyMoved(row, event->modifiers());
}

void FrameListWidget::focusInEvent(QFocusEvent* event) {
    // The item view would make the first row current on focus; the current
    // frame is the core's to choose.
    QAbstractScrollArea::focusInEvent(event);
    // The item view's own handler is passed over, so the repaint for the new focus is asked for
    // here.
    viewport()->update();
}

void FrameListWidget::changeEvent(QEvent* event) {
    // Warning icons as high as a line of text, so that a marked row is no taller.
    if (event->type() == QEvent::FontChange) {
        const int side = fontMetrics().height();
        setIconSize(QSize(side, side));
    }
    QListWidget::changeEvent(event);
}

}  // namespace gly
