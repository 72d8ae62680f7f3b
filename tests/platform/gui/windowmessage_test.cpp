// SPDX-License-Identifier: MIT
#include "platform/gui/windowmessage.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/gui/usermessages.h"
#include "tests/platform/gui/guitestapp.h"

namespace {

struct Received {
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

class Receiver : public QWidget {
 public:
  std::vector<Received> received;
  std::intptr_t answer = 0;

 protected:
  bool event(QEvent* event) override {
    if (auto* message = WindowMessageEvent::From(event)) {
      received.push_back({message->message(), message->wParam(), message->lParam()});
      message->setResult(answer);
      return true;
    }
    return QWidget::event(event);
  }
};

TEST(WindowMessage, SendIsHandledBeforeItReturnsWithTheHandlersResult) {
  GuiTestApp();
  Receiver receiver;
  receiver.answer = 42;
  const char name[] = "sand.utl";
  EXPECT_EQ(SendMessage(HandleOf(&receiver), UM_LOAD_USER_TABLE, 0,
                        reinterpret_cast<std::intptr_t>(name)),
            42);
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0].message, 0x494u);
  EXPECT_STREQ(reinterpret_cast<const char*>(receiver.received[0].lParam), "sand.utl");
}

TEST(WindowMessage, NullTargetIsIgnored) {
  GuiTestApp();
  EXPECT_EQ(SendMessage(nullptr, UM_BIND_TABLES), 0);
  EXPECT_FALSE(PostMessage(nullptr, UM_BIND_TABLES));
}

TEST(WindowMessage, PostIsDeliveredLaterAlsoInsideAModalLoop) {
  GuiTestApp();
  Receiver receiver;
  ASSERT_TRUE(PostMessage(HandleOf(&receiver), UM_REQUEST_USER_TABLE, 3, 4));
  EXPECT_TRUE(receiver.received.empty());
  // A posted message reaches its target while a modal dialog runs its own loop.
  QDialog dialog;
  std::size_t seenInsideDialog = 0;
  QTimer::singleShot(0, &dialog, [&] {
    seenInsideDialog = receiver.received.size();
    dialog.accept();
  });
  dialog.exec();
  EXPECT_EQ(seenInsideDialog, 1u);
  ASSERT_EQ(receiver.received.size(), 1u);
  EXPECT_EQ(receiver.received[0].message, UM_REQUEST_USER_TABLE);
  EXPECT_EQ(receiver.received[0].wParam, 3u);
  EXPECT_EQ(receiver.received[0].lParam, 4);
}

TEST(WindowMessage, PostedMessageToADestroyedWidgetIsDropped) {
  GuiTestApp();
  auto* receiver = new Receiver;
  PostMessage(HandleOf(receiver), UM_HINT);
  delete receiver;
  QCoreApplication::processEvents();  // must not touch the deleted widget
  SUCCEED();
}

TEST(WindowMessage, NumbersAreThePrivateRange) {
  const unsigned all[] = {UM_BIND_TABLES, UM_RESET_VIEW, UM_HINT, UM_TOOLBAR_STATE, UM_PRINT_MAPPING,
                          UM_IMPORT_LINKED, UM_EXPORT_LIST, UM_OPEN_DATAFILE, UM_RUN_CALC,
                          UM_SHOW_SOIL_TABLE, UM_SHOW_PROP_TABLE, UM_SHOW_ROAD_TABLE,
                          UM_TABLE_MOUSEMOVE, UM_LOAD_USER_TABLE, UM_REQUEST_USER_TABLE,
                          UM_SHOW_BUILD_TABLE, UM_SHOW_PORT_TABLE, UM_SHOW_FIRE_TABLE,
                          UM_SHOW_RECLAIM_TABLE, UM_SHOW_GAS_TABLE, UM_LINKED_CLOSING};
  const unsigned expected[] = {0x480, 0x481, 0x482, 0x483, 0x484, 0x485, 0x486, 0x487, 0x488, 0x490, 0x491,
                               0x492, 0x493, 0x494, 0x495, 0x496, 0x497, 0x498, 0x49A, 0x49B, 0x4A0};
  for (std::size_t i = 0; i < std::size(all); ++i) EXPECT_EQ(all[i], expected[i]) << i;
}

}  // namespace
