#pragma once

#include "LinkLabels.h"
#include "PictureForm.h"

#include <array>

class AutoSizeLabel;

// The author's contact card: shadowed name and home place, studies, phone,
// two mail addresses and three links.
class FrmOrvik : public PictureForm {
    Q_OBJECT
public:
    FrmOrvik();
    ~FrmOrvik() override;

    void Form_Load() override;

    // Controls, named as in the layout.
    AutoSizeLabel *Label11, *LblBack, *LblWS, *Label10, *LblClose, *LblTW, *Label9, *LblFB, *Label8, *LblHM,
            *Label7, *LblGM, *Label6, *Label5, *Label4, *Label3;
    std::array<AutoSizeLabel *, 3> Label1;  // the name: face, rim, shadow
    std::array<AutoSizeLabel *, 3> Label2;  // the home place: face, rim, shadow

protected:
    void Form_MouseMove() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void LblBack_Click();
    void LblClose_Click();
    void LblGM_Click();
    void LblHM_Click();
    void LblFB_Click();
    void LblTW_Click();
    void LblWS_Click();

    LinkLabels links_;
};
