// Planted: the command line including Qt.
#include <QString>
