#include "i18n/messages.h"

#include <algorithm>
#include <array>

namespace padix {

namespace {

struct Message {
  int number;
  std::string_view catalan;
  std::string_view spanish;
};

// Spacing is exact: several end with a blank, 72 and 106 hold two blanks in a row.
constexpr std::array<Message, 45> kMessages = {{
    {0, "Enganxar Dibuix", "Pegar Dibujo"},
    {1, "No es pot activar el fitxer de l'imatge", "No se puede activar el archico de la imagen"},
    {2, "Format incorrecte", "Formato incorrecto"},
    {3, "Error en llegir el fitxer ", "Error en leer el archivo "},
    {4, "Vekto ja s'està executant!", "Vekto ja se está ejecutando!"},
    {5, "El fitxer ha estat modificat. Voleu enregistrar-lo?", "Se ha modificado archivo. Queire guardarlo?"},
    {8, "Merda ", "Merda "},
    {9, "Espera ", "Espera "},
    {10, "Nivell ", "Nivel "},
    {11, ">>> tria un programa", ">>> Seleccione un programa"},
    {12, ">>> ALTRES", ">>> OTROS"},
    {13, ">>> Tria una macro", ">>> Seleccione una macro"},
    {14, "Teniu instal·lada una versió de Vekto anterior que no reconeix aquets format de fitxer", "Tiene instalada una versión no actualizada de Vekto que no reconoce est formato de archivo"},
    {15, "Vekto no troba el fitxer ", "Vekto no encuentra el archivo "},
    {16, "AVANÇAR", "AVANZAR"},
    {17, "RECULAR", "RECULAR"},
    {18, "DRETA", "DERECHA"},
    {19, "ESQUERRA", "IZQUIERDA"},
    {20, "ACCEPTAR", "ACCEPTAR"},
    {21, "Aquesta opció no està disponible", "Esta opción no está disponible"},
    {39, "Fitxers de gràfics", "Ficheros de gráficos"},
    {40, "Fitxers de so", "Ficheros de sonido"},
    {41, "Exercicis Tiquet", "Ejercicios Tiquet"},
    {42, "Animacions (Flash AVI)", "Animaciones (Flash AVI)"},
    {43, "Fitxers estalvi de pantalles", "Ficheros salvapantallas"},
    {44, "Tots els fitxers", "Todos los ficheros"},
    {72, "No s'ha pogut  iniciar l'Marcam", "Non se pudo iniciar el  Marcam"},
    {73, "No s'ha calibrat l'Marcam", "Marcam non está calibrado."},
    {74, "Calibrat acabat?", "¿Calibrado finalizado?"},
    {101, "ACCEPTAR", "ACEPTAR"},
    {102, "Format incorrecte", "Formato incorrecto"},
    {103, "Error en llegir el fitxer ", "Error en leer el fichero "},
    {104, "Error", "Error"},
    {105, "Calibrat acabat?", "Calibrado correcto?"},
    {106, "Marcam  ja s'està executant!", "Marcam  ya se está ejecutando!"},
    {107, "Segur que vol eliminar aquesta pàgina", "Seguro que quiere eliminar esta página"},
    {108, "Padix ja s'està executant!", "Padix ya se está ejecutando!"},
    {109, "El fitxer ha estat modificat. Voleu enregistrar-lo?", "El fichero ha sido modificado. Quieres guardarlo?"},
    {110, "No es pot activar el fitxer de l'imatge", "No se puede activar el fichero de la imagen"},
    {111, "Prem contínuament la cantonada superior esquerra", "Pulse continuamente la esquina superior izquierda"},
    {112, "Tauleta ja està calibrada.", "Tauleta ya está calibrada."},
    {113, "No es localitza la tauleta", "No se localitza la tauleta"},
    {114, "Tinc problemes per calibrar la tauleta", "Tengo problemas para calibrar la tauleta"},
    {115, "Prem contínuament la cantonada superior esquerra", "Pulse continuamente la esquina superior izquierda"},
    {116, "Aquesta opció encara no està disponible però es modificarà el fitxer PADIX.INI", "Esta opción aún no está disponible pero se modificará el fichero PADIX.INI"},
}};

std::string& current_language() {
  static std::string value(kLanguageCatalan);
  return value;
}

}  // namespace

void set_language(std::string_view value) { current_language() = std::string(value); }

const std::string& language() { return current_language(); }

bool language_is_spanish() { return current_language() == kLanguageSpanish; }

std::string missatge(int n, bool spanish) {
  const auto it = std::find_if(kMessages.begin(), kMessages.end(),
                               [n](const Message& m) { return m.number == n; });
  if (it == kMessages.end()) return {};
  return std::string(spanish ? it->spanish : it->catalan);
}

std::string missatge(int n) { return missatge(n, language_is_spanish()); }

const std::vector<std::pair<std::string_view, std::string_view>>& caption_table() {
  // Searched in order; the first exact match wins.
  static const std::vector<std::pair<std::string_view, std::string_view>> table = {
    {" Imp.P", " Imp.P"},
    {"%", "%"},
    {"&Activar aplicació", "&Activar aplicación"},
    {"&Afegir", "&Añadir"},
    {"&Ajuda", "&Ayuda"},
    {"&Àrea", "&Área"},
    {"&Dades inicials", "&Datos iniciales"},
    {"&Desar", "&Guardar"},
    {"&Desar ...", "&Guardar ..."},
    {"&Desfer", "&Deshacer"},
    {"&Dibuixar", "&Dibujar"},
    {"&Eliminar", "&Eliminar"},
    {"&Fitxers", "&Archivos"},
    {"&Índex de l'ajuda", "&Temas de la ayuda"},
    {"&Làmina", "&Lamina"},
    {"&Nou", "&Nuevo"},
    {"&Obrir ...", "&Abrir ..."},
    {"&Opcions", "&Opciones"},
    {"&Pàgina", "&Pagina"},
    {"&Plantilla", "&Plantilla"},
    {"&Quant al Padix...", "&Acerca de Padix..."},
    {"&So actiu", "&Activar sonido"},
    {"&Sortir", "&Salir"},
    {"&Subdividir", "&Subdividir"},
    {"&Test de la tauleta", "&Test de la tauleta"},
    {"+", "+"},
    {"-", "-"},
    {"<", "<"},
    {">", ">"},
    {"¿", "¿"},
    {"0", "0"},
    {"0/0 àrees", "0/0 áreas"},
    {"0/0 pàgines", "0/0 paginas"},
    {"1", "1"},
    {"2", "2"},
    {"3", "3"},
    {"4", "4"},
    {"Abandonar", "Abandonar"},
    {"Acceptar", "Aceptar"},
    {"Aixecar botó dret", "Soltar botón derecho"},
    {"Aixecar botó esquerra", "Soltar botón izquierdo"},
    {"Ajuda...", "Ayuda..."},
    {"Anul·lació", "Anular"},
    {"Aplicació:", "Aplicación:"},
    {"Àrea &Màxima", "Área &Máxima"},
    {"Automàtica", "Automática"},
    {"Av.Pg", "Av.Pg"},
    {"Avançar", "Avanzar"},
    {"Bloc.Desp", "Bloc.Desp"},
    {"BloqNum", "BloqNum"},
    {"BMP", "BMP"},
    {"Botó dret", "Botón derecho"},
    {"Botó esquerra", "Botón izquierdo"},
    {"ç", "ç"},
    {"Calibrar", "Calibrar"},
    {"Calibrar Marcam", "Calibrar Marcam"},
    {"Canvi de plantilla", "Cambio de plantilla"},
    {"Caràtula:", "Carátula:"},
    {"Carpeta", "Carpeta"},
    {"Carregar fitxer a la carpeta:", "Cargar archivo en la carpeta:"},
    {"Carregar macros", "Cargar macros"},
    {"Clic dret", "Clic derecho"},
    {"Clic esquerra", "Clic izquierdo"},
    {"Columnes:", "Columnas:"},
    {"Configuració automàtica", "Configuración automática"},
    {"Configuracio i test", "Configuración y test"},
    {"D'Acord", "Aceptar"},
    {"Dades Inicials", "Datos Iniciales"},
    {"Desar &làmina", "Guardar &lámina"},
    {"Desar mini-làmina", "Guardar mini-lámina"},
    {"Descripció:", "Descripción:"},
    {"Directori", "Directorio"},
    {"Doble clic dret", "Doble clic derecho"},
    {"Doble clic esquerra", "Doble clic izquierdo"},
    {"Documentació:", "Documentación:"},
    {"Dreta", "Derecha"},
    {"è", "è"},
    {"é", "é"},
    {"ê", "ê"},
    {"Editar PADIX.INI", "Editar PADIX.INI"},
    {"En&ganxar", "Pe&gar"},
    {"Enganxar un dibuix", "Pegar un dijo"},
    {"Enganxar un text", "Pegar un texto"},
    {"Esborra memòria", "Borra memoria"},
    {"Esc", "Esc"},
    {"Escoltar sons", "Escuchar sonidos"},
    {"Esquerra", "Izquierda"},
    {"Executar programes", "Ejecutar programas"},
    {"Exploració nivell anterior", "Exploración nivel anterior"},
    {"Exploració nivell inicial", "Exploración nivel inicial"},
    {"F1", "F1"},
    {"F10", "F10"},
    {"F11", "F11"},
    {"F12", "F12"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"Fi", "Fin"},
    {"Files:", "Files:"},
    {"Finalitzar Aplicació", "Finalizar Aplicación"},
    {"Fitxer inicial:", "Archivo inicial:"},
    {"Fitxer...", "Archivo..."},
    {"Fitxers Gràfics", "Archivo Gráfico"},
    {"Gràfic", "Gráfico"},
    {"Icona làmina", "Icono lámina"},
    {"Idioma", "Idioma"},
    {"Inici", "Inicio"},
    {"Ins", "Ins"},
    {"Inserir abans", "Inserir antes"},
    {"Inserir després", "Inserir después"},
    {"Inv Horitzontal", "Inv Horizontal"},
    {"Inv Vertical", "Inv Vertical"},
    {"Label3", "Label3"},
    {"Llegir un text", "Leer un texto"},
    {"macro", "macro"},
    {"Macros", "Macros"},
    {"Memòria", "Memoria"},
    {"Internet Explorer", "Internet Explorer"},
    {"Models de pagina", "Modelos de pagina"},
    {"Moure's a...", "Moverse a..."},
    {"Netscape", "Netscape"},
    {"Ordres", "Ordenes"},
    {"Paint", "Saint"},
    {"Pausa", "Pausa"},
    {"Pícsels", "Puntos"},
    {"Posa a memòria", "Pon en memoria"},
    {"Programa", "Programa"},
    {"Programació", "Programación"},
    {"Punxar i arrosegar dret", "Pinchar y arrastrar derecho"},
    {"Punxar i arrosegar esquerra", "Pinchar y arrastrar izquierdo"},
    {"Ratolí", "Raton"},
    {"Re.Pg", "Re.Pg"},
    {"Recupera de memòria", "Recupera de memoria"},
    {"Recupera Text Carpeta  Windows", "Recupera Texto Carpeta  Windows"},
    {"Repetició de lectures", "Repetición de lecturas"},
    {"Resta memòria", "Resta memoria"},
    {"Retard", "Retardo"},
    {"Retr", "Retr"},
    {"Retrocedir", "Retroceder"},
    {"Seleccionar", "Seleccionar"},
    {"Seqüències de tecles", "Secuencias de teclas"},
    {"Si memòria és ...", "Si memoria es ..."},
    {"Síntesis de veu UPCTV", "Síntesis de voz UPCTV"},
    {"ß", "ß"},
    {"Subdividir l'àrea", "Subdividir el área"},
    {"Suma memòria", "Suma memoria"},
    {"Supr", "Supr"},
    {"Tab", "Tab"},
    {"Tancar", "Cerrar"},
    {"Tancar tot", "Cerrar todo"},
    {"Tauleta activa", "Tauleta activa"},
    {"Tec Aux", "Tec Aux"},
    {"Teclat &auxiliar", "Teclado &auxiliar"},
    {"Tecles a enviar:", "Teclas a enviar:"},
    {"Tecles:", "Teclas:"},
    {"Temps", "Segundos"},
    {"Test", "Test"},
    {"Tria ", "Escoge"},
    {"Padix", "Padix"},
    {"TXT", "TXT"},
    {"Velocitat", "Velocidad"},
    {"Veu", "Voz"},
    {"Veure", "Ver"},
    {"Veure la Caràtula", "Ver la Carátula"},
    {"Veure la documentació", "Ver la documentación"},
    {"Word 97", "Word 97"},
    {"Word Pad", "Word Pad"},
    {"X0:", "X0:"},
    {"X1:", "X1:"},
    {"Ý", "Ý"},
    {"Y0:", "Y0:"},
    {"Y1:", "Y1:"},
    // Overlay sheets, printing, template properties, media files and command insertion.
    {"Imprimir làmina", "Imprimir lámina"},
    {"Enregistrar làmina de la pàgina actual", "Guardar lámina de la página actual"},
    {"Làmines de tauleta  (*.BMP)", "Láminas de tableta  (*.BMP)"},
  };
  return table;
}

std::string tradueix(std::string_view caption) {
  if (!language_is_spanish()) return std::string(caption);
  for (const auto& [catalan, spanish] : caption_table())
    if (catalan == caption) return std::string(spanish);
  return std::string(caption);
}

}  // namespace padix
