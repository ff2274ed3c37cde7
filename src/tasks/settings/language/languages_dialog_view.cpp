/*
 * Builds the language dialog and the templates from which its table makes the three kinds of row.
 * Each fill function lays out one kind and returns the parts it has, and RowTemplate wraps it in a
 * builder that adds the cell component.
 */
#include "engine/ui/kit/kit.h"
#include "tasks/settings/language/language_table_cell.h"
#include "tasks/settings/language/languages_dialog.h"

namespace patience {
namespace {

using CellView = LanguageTableCell::View;

constexpr float kTextInset = 16;

CellView FillGroupTitle(Node& row) {
  Node& band = kit::Box(row, place::Wide(40), theme::kPaperShade, 12).node();
  return {.m_textName = kit::Label(band, place::Fill(kTextInset, 0, kTextInset, 0),
                                   {.size = theme::kSmallText,
                                    .color = theme::kQuietInk,
                                    .bold = true,
                                    .align = TextAlign::Left})};
}

CellView FillLanguage(Node& row) {
  // The button sits on the row itself, so the row as a whole takes the tap.
  auto& button = row.Add<Button>();
  button.feedback = 0.3f;
  Node& tick = kit::Box(row, place::Right(-36, 0, 40, 40), theme::kAction, 20).node();
  kit::Icon(tick, place::Sized(28, 28), "check");
  return {
      .m_textName = kit::Label(row, place::Fill(kTextInset, 4, 72, 4), {.align = TextAlign::Left}),
      .m_buttonMain = button,
      .m_goChecker = tick};
}

CellView FillSeparator(Node& row) {
  kit::Divider(row, place::Fill(kTextInset, 0, kTextInset, 0));
  // An empty view leaves every part null, which the cell checks for before it uses one.
  return {};
}

// One height both sizes the built row and is reported to the table by HeightForIndex. A title with
// two languages takes 48 + 64 + 2 + 64 = 178.
LanguagesDialog::CellTemplate RowTemplate(std::string identifier, float height,
                                          CellView (*fill)(Node& row)) {
  // Captures by value, because the table calls this long after RowTemplate has returned.
  const auto build = [=](Node& parent) -> Node& {
    Node& row = kit::Group(parent, place::AlongTop(height));
    row.pivot.y = 1;
    // The argument is evaluated first, so the row's parts exist before the cell that refers to
    // them.
    row.Add<LanguageTableCell>(fill(row));
    return row;
  };
  return {std::move(identifier), build, height};
}

}  // namespace

Node& BuildLanguagesDialog(Node& parent) {
  using Type = LanguagesDialog::CellType;
  const auto frame = kit::Dialog(parent, {.name = "LanguagesDialog", .title = "Language"});
  auto& dialog = frame.root.Add<LanguagesDialog>(LanguagesDialog::View{
      .m_tableView = kit::Scroll(frame.body, place::Wide(592)).node().Add<UITableView>(),
      .m_cellTemplates = {{Type::GroupTitle, RowTemplate("GroupTitle", 48, FillGroupTitle)},
                          {Type::Language, RowTemplate("Language", 64, FillLanguage)},
                          {Type::Separator, RowTemplate("Separator", 2, FillSeparator)}},
      .m_buttonOK =
          kit::TextButton(frame.footer, kit::FooterButton(), {.name = "OK", .term = "OK"}),
      .m_buttonClose = frame.close,
  });
  dialog.hideAD = false;
  return frame.root;
}

}  // namespace patience
