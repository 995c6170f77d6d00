/*
 * Shows a long grid with a small, fixed set of cells. Start sizes the content for all entries and
 * makes the cells; each scroll then works out the first position to show and moves only the cells
 * whose position has changed.
 */
#include "themes/panel/super_scroll_view.h"

#include <algorithm>

#include "engine/template/fields.h"
#include "engine/template/template.h"

namespace vorqa::themes {
namespace {

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void SuperScrollView::Start() {
  ScrollView* view = node()->Get<ScrollView>();
  content_ = view->content;
  // Row is a divisor below and in RowCount, so it must not be 0.
  Row = std::max(Row, 1);
  pitch_ = ObjPrefab->Size() + Vec2(IntervalCrosswise, IntervalPortrait);
  content_->SetSize({content_->Size().x, pitch_.y * RowCount()});

  // With the defaults this gives (1 + 6 / 2) * 2 = 8 cells, or fewer for a shorter list, which
  // keeps ItemNum - count from going negative later.
  const int count = std::min(ItemNum, (External + MaxItemNum / Row) * Row);
  for (int position = 0; position < count; ++position) {
    Node* cell = Clone(ObjPrefab, content_);
    cell->SetAnchors(kTopLeft, kTopLeft);
    cell->SetPivot(kTopLeft);
    Place(*cells_.emplace_back(cell->Get<ThemeBgItem>()), position);
  }
  view->onValueChanged.Add([this](float) { OnScrollMove(); });
}

void SuperScrollView::OnScrollMove() {
  const int count = std::ssize(cells_);
  const int topRow = static_cast<int>(content_->AnchoredPosition().y / pitch_.y);
  const int first = std::clamp(topRow * Row, 0, ItemNum - count);
  // With 8 cells and first at 6, positions 6 and 7 keep their cells, while 8 to 13 take over cells
  // 0 to 5.
  for (int position = first; position < first + count; ++position) {
    ThemeBgItem& cell = *cells_[position % count];
    if (cell.Position() != position) Place(cell, position);
  }
}

void SuperScrollView::Place(ThemeBgItem& cell, int position) const {
  cell.node()->SetAnchoredPosition(
      {Left + pitch_.x * (position % Row), -pitch_.y * (position / Row)});
  cell.node()->SetActive(true);
  cell.SetIndex(position);
}

void SuperScrollView::Refresh() {
  for (ThemeBgItem* cell : cells_) cell->SetIndex(cell->Position());
}

void SuperScrollView::Describe(Fields& fields) {
  fields("ObjPrefab", ObjPrefab);
  fields("Row", Row);
  fields("MaxItemNum", MaxItemNum);
  fields("External", External);
  fields("IntervalCrosswise", IntervalCrosswise);
  fields("IntervalPortrait", IntervalPortrait);
  fields("Left", Left);
}

REGISTER_COMPONENT(SuperScrollView);

}  // namespace vorqa::themes
