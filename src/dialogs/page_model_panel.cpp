// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "dialogs/page_model_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "i18n/messages.h"

namespace padix::dialogs {

namespace {
QString caption_of(const char* catalan) { return QString::fromStdString(tradueix(catalan)); }
}  // namespace

PageModelPanel::PageModelPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Frame1");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(8, 8, 8, 8);
  v->setSpacing(6);
  name_ = new QLineEdit(this);
  name_->setObjectName("nompag");
  v->addWidget(name_);
  list_ = new QListWidget(this);
  list_->setObjectName("llistapag");
  list_->setMaximumHeight(140);
  v->addWidget(list_);
  before_ = new QRadioButton(QString::fromUtf8("Inserir abans"), this);
  before_->setObjectName("Option2_1");
  after_ = new QRadioButton(QString::fromUtf8("Inserir després"), this);
  after_->setObjectName("Option2_0");
  after_->setChecked(true);
  auto* options = new QHBoxLayout;
  options->addWidget(before_);
  options->addWidget(after_);
  options->addStretch();
  v->addLayout(options);
  accept_ = new QPushButton(QString::fromUtf8("Acceptar"), this);
  accept_->setObjectName("pagboto_0");
  cancel_ = new QPushButton(QString::fromUtf8("Abandonar"), this);
  cancel_->setObjectName("pagboto_1");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(accept_);
  buttons->addWidget(cancel_);
  v->addLayout(buttons);

  // Picking a file, with the mouse or the arrows, puts its name into the name box.
  connect(list_, &QListWidget::currentTextChanged, this, [this](const QString& t) {
    if (!t.isEmpty()) name_->setText(t);
  });
  connect(list_, &QListWidget::itemActivated, this, [this] { tanca(true); });
  connect(name_, &QLineEdit::returnPressed, this, [this] { tanca(true); });
  connect(accept_, &QPushButton::clicked, this, [this] { tanca(true); });
  connect(cancel_, &QPushButton::clicked, this, [this] { tanca(false); });
  setTabOrder(name_, list_);
  setTabOrder(list_, before_);
  setTabOrder(before_, after_);
  setTabOrder(after_, accept_);
  setTabOrder(accept_, cancel_);
  hide();
}

void PageModelPanel::obre(UsModel us, const std::vector<std::string>& models) {
  us_ = us;
  const char* caption = us == UsModel::obrir     ? "Obrir models de pàgina"
                        : us == UsModel::desar   ? "Desar models de pàgina"
                                                 : "Enganxar models de pàgina";
  setTitle(caption_of(caption));
  setAccessibleName(title());
  {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const std::string& m : models) list_->addItem(QString::fromStdString(m));
    list_->setCurrentRow(-1);
  }
  if (us == UsModel::obrir) name_->setText(caption_of(kPaginaNova));
  if (us == UsModel::enganxar) name_->clear();
  before_->setVisible(us == UsModel::obrir);
  after_->setVisible(us == UsModel::obrir);
  show();
  name_->setFocus();
  name_->selectAll();
}

std::string PageModelPanel::nom() const { return name_->text().toStdString(); }

int PageModelPanel::mode_insercio() const { return before_->isChecked() ? 1 : 2; }

void PageModelPanel::tanca(bool accepted) {
  if (!isVisible()) return;
  hide();
  emit accepted ? acceptat() : abandonat();
}

void PageModelPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    tanca(false);
    return;
  }
  QGroupBox::keyPressEvent(event);
}

}  // namespace padix::dialogs
