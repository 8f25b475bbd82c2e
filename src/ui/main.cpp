#include "ui/quorvela_app.h"

int main(int argc, char** argv) {
    CQuorvelaApp app(argc, argv);
    app.InitInstance();
    return 0;
}
