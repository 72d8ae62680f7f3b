// SPDX-License-Identifier: MIT
// The four parameter dialogs; each edits one program-wide value (document/boringrecord.h and
// document/import/boreholeimport.h) and returns dlgid::kOk or dlgid::kCancel. Cancel stores nothing.
// A refused entry shows a "警告" box owned by messageOwner and keeps the dialog open. The two value
// entries (121, 118) open with the cursor in their edit and its text selected.
#pragma once

#include "app/dialogs/cyandialog.h"

// Depth reduction factor γd = 1.0 - a·x: OK stores g_GammaDSlopeChoice and g_GammaDSlope.
class CParamRDDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 109;
  static constexpr int kSlopeList = 1000;
  static DialogTemplate Template();
  explicit CParamRDDialog(QWidget* parent, WindowHandle messageOwner = nullptr);

 protected:
  void OnInitDialog() override;
  bool OnOK() override;
};

// CGS -> SI factor: OK stores the entry (> 0) in g_ConvertRate, changed or not.
class CSIConvDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 121;
  static constexpr int kRateEdit = 1002;
  static DialogTemplate Template();
  explicit CSIConvDialog(QWidget* parent, WindowHandle messageOwner = nullptr);

 protected:
  void OnInitDialog() override;
  bool OnOK() override;
};

// Assumed groundwater level of an imported borehole: OK with a typed level of 0 or more stores it in
// g_AssumedWaterLevel and sets g_AssumedWaterLevelSet to 1; OK on an untouched edit stores nothing.
class CBaseDepthDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 118;
  static constexpr int kLevelEdit = 1001;
  static DialogTemplate Template();
  explicit CBaseDepthDialog(QWidget* parent, WindowHandle messageOwner = nullptr);

 protected:
  void OnInitDialog() override;
  bool OnOK() override;
};

// Whether the borehole import fills soil values from the reference tables: OK stores the box in
// g_UseRefTables.
class CBaseRefTblDialog : public CyanDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 119;
  static constexpr int kUseBox = 1015;
  static DialogTemplate Template();
  explicit CBaseRefTblDialog(QWidget* parent, WindowHandle messageOwner = nullptr);

 protected:
  void OnInitDialog() override;
  bool OnOK() override;
};
