#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main window is not built yet: say so rather than pretend to run a template.
  QLabel label("Padix - (Sense Nom)\n\nPlantilla buida: la finestra principal encara no està feta.");
  label.setWindowTitle("Padix - (Sense Nom)");
  label.setMargin(24);
  label.show();
  return app.exec();
}
