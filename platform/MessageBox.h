#pragma once
// Modal message boxes. The application shows them through a presenter, which tests replace
// with one that records the boxes instead of blocking on them.
#include <string>

enum TMessageBoxFlags : int {
    MB_OK = 0x00,
    MB_ICONERROR = 0x10,
};

enum TMessageBoxResult : int { IDOK = 1, IDCANCEL = 2 };

struct TMessageBoxCall {
    std::string text;
    std::string caption;
    int flags = MB_OK;
};

class TMessagePresenter {
public:
    virtual ~TMessagePresenter() = default;
    virtual int Show(const TMessageBoxCall &call) = 0;
};

// Shows a real QMessageBox, modal to the whole application.
class TQtMessagePresenter : public TMessagePresenter {
public:
    int Show(const TMessageBoxCall &call) override;
};
