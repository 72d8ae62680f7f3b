// SPDX-License-Identifier: MIT
// The frame and mechanics every page shares: a 1012 x 699 child of the host window with its
// single fields at the top, the main grid, the row popup and the six-tab strip along the bottom.
// Choosing another page's tab sends that page's UM_SHOW_* message to the host; selecting the tab
// from code sends nothing. Mouse movement over the page sends UM_PAGE_MOUSEMOVE. Pages hold the
// record pointer of their last Transfer or Get (host-owned, never freed here).
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lithora/bearingrecord.h"
#include "lithora/sectionsheet.h"

class QAction;
class QLineEdit;
class QMenu;
class QTabBar;
class GridTableModel;
class GridView;

namespace lithora {

enum PageIndex {
  kGroundPage,
  kStrataPage,
  kBearingPage,
  kImmediatePage,
  kConsolidationPage,
  kAccelerationPage,
  kPageCount
};

struct PageLayout {
  const char* title;
  int columnCount;
  int fixedRows;
  std::vector<int> columnWidths;        // grid columns 0..
  std::vector<const char*> headers;     // row 0 captions by column (from column 1)
  std::vector<const char*> subHeaders;  // row 1 captions (two-row headers only)
  int gridTop;                          // content y of the grid
  int gridWidth;                        // 0: the page's width
};

class LithoraPage : public QWidget {
  Q_OBJECT
 public:
  LithoraPage(PageIndex index, void* host, const SectionSpec& spec, const PageLayout& layout);
  ~LithoraPage() override;

  PageIndex index() const { return m_index; }
  void* host() const { return m_host; }
  void setHost(void* host);
  void selectOwnTab();
  QTabBar* tabBar() const { return m_tabBar; }
  GridView* grid() const { return m_grid; }
  SectionSheet& sheet() { return m_sheet; }
  QLineEdit* fieldEdit(std::size_t field) const { return m_edits[field]; }
  QMenu* rowPopup() const { return m_rowPopup; }
  QAction* pasteAction() const { return m_paste; }
  BearingProjectRecord* record() const { return m_record; }
  // The selected cell (grid column and row), -1, -1 after creation and Transfer.
  int selectedColumn() const { return m_selectedColumn; }
  int selectedRow() const { return m_selectedRow; }
  void selectCell(int column, int row);

  void transfer(BearingProjectRecord* record);
  // 1 when every value was read (also for a null record, which clears the kept pointer), else 0
  // after the "数値入力" report, the record then left as it was.
  int get(BearingProjectRecord* record);
  void runRowCommand(SectionSheet::RowCommand command);
  // Shows the page with its own tab and the "数値入力" error box.
  void reportEntry(const std::string& text);

 protected:
  // Page extras around the shared Transfer and Get.
  virtual void transferExtras(const BearingProjectRecord&) {}
  virtual void beforeGet(BearingProjectRecord&) {}
  virtual std::optional<std::string> getExtras(BearingProjectRecord&) { return std::nullopt; }
  // Right button on the grid with a selected column other than 1.
  virtual void rightClickOther(int /*column*/, QPoint /*globalPosition*/) {}
  virtual void enterPressed(int /*column*/, int /*row*/) {}
  // Where the page's own controls go.
  QWidget* content() const { return m_content; }
  // A button that sends UM_AUTO_PARAMETERS with `page` to the host.
  void addAutoButton(const char* caption, int page, int x, int y, int width);
  void notifyHost(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void buildFields(const SectionSpec& spec);
  void buildGrid(const PageLayout& layout);
  void buildPopup();
  void onRightClick(QPoint globalPosition);
  void syncFieldsToEdits();
  void syncEditsToFields();

  PageIndex m_index;
  void* m_host;
  SectionSheet m_sheet;
  std::unique_ptr<GridTableModel> m_model;
  QWidget* m_content;
  QTabBar* m_tabBar;
  GridView* m_grid = nullptr;
  std::vector<QLineEdit*> m_edits;
  QMenu* m_rowPopup = nullptr;
  QAction* m_paste = nullptr;
  BearingProjectRecord* m_record = nullptr;
  int m_selectedColumn = -1;
  int m_selectedRow = -1;
  int m_gridTop = 0;
  int m_gridWidth = 0;
};

}  // namespace lithora
