#include "app/MyApp.h"

// The one application object, from static initialisation to process exit.
CMyApp theApp;

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
