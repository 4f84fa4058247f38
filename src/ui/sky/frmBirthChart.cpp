/*
 * Builds the birth chart window and the chart behind it. DrawChart turns the inputs and the chosen
 * sky and house system into a wheel, either from the model or from the true sky worked out for the
 * request. Redraw stores that wheel, its SVG and the true-sky positions in the dialog. The notes,
 * the wheel view, the tables, saving, printing and previewing all read that stored state, so they
 * show nothing useful before the first ShowReading. The presenter keeps at most one window: it is
 * made on the first Show, deleted when closed, and fed later readings by Follow.
 */
#include "ui/sky/frmBirthChart.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <variant>

#include "ui/platform/file_chooser.h"
#include "ui/platform/help_key.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/printing.h"
#include "wheel/wheel_file.h"
#include "wheel/wheel_svg.h"

namespace velmorix::ui {

namespace {

// Passes the view's size explicitly, so the text need not end in a null character and embedded
// UTF-8 is decoded as such.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "10°22'": whole minutes as degrees and minutes.
QString DegreesAndMinutes(int minutes) {
  // The minutes are padded to two digits: 605 minutes gives 10 and 05, so "10°05'".
  return QStringLiteral("%1\u00B0%2'").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A read-only table, selected by whole rows, without row numbers and owned by the parent. Rows are
// the font's height plus 6 pixels, and the last column takes the spare width.
QTableWidget* Table(QWidget* parent, const char* name, const QString& accessible,
                    const QStringList& columns) {
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setAccessibleName(accessible);
  table->setHorizontalHeaderLabels(columns);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setTabKeyNavigation(false);  // Tab leaves the table, the arrows go through it
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  return table;
}

// Appends one row at the end. When there are fewer cells than columns, the remaining columns stay
// empty.
void AddRow(QTableWidget* table, const QStringList& cells) {
  const int row = table->rowCount();
  table->insertRow(row);
  for (int column = 0; column < cells.size(); ++column) {
    table->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

}  // namespace

// Three outcomes. The model gives a wheel with no true sky and no error. The true sky without a
// request gives only an error. Otherwise the request's chart or its error is returned. The sky is
// set first so that the error cases still carry the chosen sky; the successful branches replace
// the whole wheel.
DrawnChart DrawChart(const ChartInputs& inputs, ChartChoices choices) {
  DrawnChart drawn;
  drawn.wheel.sky = choices.sky;
  if (choices.sky == wheel::WheelSky::Model) {
    drawn.wheel = wheel::WheelOfModel(inputs.reading, inputs.ascendant);
  } else if (!inputs.sky) {
    drawn.error = QObject::tr("The true sky needs a valid date of birth");
  } else {
    // A copy, so the chosen house system overrides the request's own without changing the inputs.
    sky::SkyRequest request = *inputs.sky;
    request.houses = choices.houses;
    auto made = sky::TrueSky(request);
    // TrueSky returns either a SkyError or a SkyChart. On an error the wheel keeps no bodies,
    // which SaveAs and TrueSkyWheelSvg test for.
    if (const auto* error = std::get_if<sky::SkyError>(&made)) {
      drawn.error = Text(error->text);
    } else {
      drawn.sky = std::get<sky::SkyChart>(std::move(made));
      drawn.wheel = wheel::WheelOfSky(*drawn.sky, request);
    }
  }
  return drawn;
}

// The empty braces take ChartChoices' defaults, so the wheel is always the true sky with Placidus
// houses. A missing request or a failed sky leaves no bodies and so an empty string.
std::string TrueSkyWheelSvg(const ChartInputs& inputs) {
  const DrawnChart drawn = DrawChart(inputs, {});
  return drawn.wheel.bodies.empty() ? std::string() : wheel::WheelSvg(drawn.wheel);
}

// At least 320 by 320 pixels, and it grows with the window.
WheelView::WheelView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picWheel"));
  setMinimumSize(320, 320);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);  // a screen reader's Tab stops on the wheel and reads it
}

// The SVG is parsed once here. When it cannot be read, the renderer is invalid and paintEvent
// fills only the background.
void WheelView::Show(const QByteArray& svg, const QString& name, const QString& description) {
  renderer_.load(svg);
  setAccessibleName(name);
  setAccessibleDescription(description);
  setToolTip(description);
  update();
}

// The focus frame is pulled in by one pixel on the right and bottom so that it lies inside the
// widget.
void WheelView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(QString::fromLatin1(wheel::kWheelBack)));
  if (renderer_.isValid()) {
    wheel::DrawWheel(painter, rect(), renderer_);
  }
  if (hasFocus()) {
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// The sky box lists True before Model, so index 0 means the true sky. The selection at
// construction and the enabling of the house box both rely on that order.
frmBirthChart::frmBirthChart(MessageBoxes& messages, Printing& printing, FileChooser& files,
                             ChartChoices choices, QWidget* owner)
    : QDialog(owner), messages_(messages), printing_(printing), files_(files) {
  setObjectName(QStringLiteral("frmBirthChart"));
  setWindowTitle(tr("Birth Chart"));
  setAccessibleName(tr("Birth Chart"));
  SetHelpPage(this, QStringLiteral("birth-chart.html"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);

  picWheel = new WheelView(this);
  cboSky = new QComboBox(this);
  cboSky->setObjectName(QStringLiteral("cboSky"));
  cboSky->setAccessibleName(tr("Sky shown"));
  for (const wheel::WheelSky sky : {wheel::WheelSky::True, wheel::WheelSky::Model}) {
    cboSky->addItem(Text(wheel::SkyTitle(sky)), static_cast<int>(sky));
  }
  cboSky->setCurrentIndex(choices.sky == wheel::WheelSky::True ? 0 : 1);
  cboHouses = new QComboBox(this);
  cboHouses->setObjectName(QStringLiteral("cboHouses"));
  cboHouses->setAccessibleName(tr("House system"));
  // The kept house system is selected as it is added. If none matches, the combo box keeps its
  // first item.
  for (const sky::HouseSystem system : sky::kAllHouseSystems) {
    cboHouses->addItem(Text(sky::HouseSystemTitle(system)), static_cast<int>(system));
    if (system == choices.houses) {
      cboHouses->setCurrentIndex(cboHouses->count() - 1);
    }
  }
  lblNotes = new QLabel(this);
  lblNotes->setObjectName(QStringLiteral("lblNotes"));
  lblNotes->setWordWrap(true);
  lblNotes->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grdBodies = Table(this, "grdBodies", tr("Bodies and angles"),
                    {tr("Body"), tr("Sign"), tr("Position"), tr("House"), tr("R")});
  grdAspects = Table(this, "grdAspects", tr("Aspects"),
                     {tr("Body"), tr("Aspect"), tr("Body"), tr("Orb"), tr("Motion")});
  txtPictureSize = new QSpinBox(this);
  txtPictureSize->setObjectName(QStringLiteral("txtPictureSize"));
  txtPictureSize->setAccessibleName(tr("Size of a saved PNG picture, in pixels"));
  // The size only applies to PNG pictures; SaveAs reads it when saving one.
  txtPictureSize->setRange(wheel::kSmallestPictureSize, wheel::kLargestPictureSize);
  txtPictureSize->setSingleStep(100);
  txtPictureSize->setValue(wheel::kDefaultPictureSize);
  txtPictureSize->setSuffix(tr(" px"));
  // Auto-default is off, so Enter in the dialog does not press one of these buttons.
  const auto button = [this](const char* name, const QString& text, const QString& accessible) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(accessible);
    b->setAutoDefault(false);
    return b;
  };
  cmdSaveAs = button("cmdSaveAs", tr("Save &as..."), tr("Save the chart as a picture"));
  cmdPreview = button("cmdPreview", tr("Pre&view"), tr("Preview the printed chart"));
  cmdPrint = button("cmdPrint", tr("&Print..."), tr("Print the chart"));

  auto* choicesForm = new QFormLayout;
  choicesForm->addRow(tr("&Sky:"), cboSky);
  choicesForm->addRow(tr("&Houses:"), cboHouses);
  choicesForm->addRow(tr("PNG si&ze:"), txtPictureSize);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdSaveAs);
  buttons->addWidget(cmdPreview);
  buttons->addWidget(cmdPrint);
  auto* side = new QVBoxLayout;
  side->addLayout(choicesForm);
  side->addWidget(lblNotes);
  side->addWidget(grdBodies, 3);
  side->addWidget(grdAspects, 2);
  side->addLayout(buttons);
  auto* whole = new QHBoxLayout(this);
  whole->addWidget(picWheel, 1);
  whole->addLayout(side);
  grdBodies->setMinimumWidth(380);
  resize(1000, 660);

  // House systems only matter for the true sky (index 0). The new choices are emitted after the
  // redraw. The combo boxes are connected only after they were filled and selected, so the initial
  // choices are neither redrawn nor emitted.
  const auto chosen = [this] {
    cboHouses->setEnabled(cboSky->currentIndex() == 0);
    Redraw();
    emit choicesChanged({static_cast<wheel::WheelSky>(cboSky->currentData().toInt()),
                         static_cast<sky::HouseSystem>(cboHouses->currentData().toInt())});
  };
  connect(cboSky, &QComboBox::currentIndexChanged, this, chosen);
  connect(cboHouses, &QComboBox::currentIndexChanged, this, chosen);
  connect(cmdSaveAs, &QPushButton::clicked, this, &frmBirthChart::SaveAs);
  connect(cmdPreview, &QPushButton::clicked, this, &frmBirthChart::Preview);
  connect(cmdPrint, &QPushButton::clicked, this, &frmBirthChart::Print);
  // Set here as well because the chosen handler has not run yet.
  cboHouses->setEnabled(cboSky->currentIndex() == 0);
  // Tab starts on the wheel, where a screen reader reads its description.
  setTabOrder(picWheel, cboSky);
  setTabOrder(cboSky, cboHouses);
  setTabOrder(cboHouses, txtPictureSize);
  setTabOrder(txtPictureSize, grdBodies);
  setTabOrder(grdBodies, grdAspects);
  setTabOrder(grdAspects, cmdSaveAs);
  setTabOrder(cmdSaveAs, cmdPreview);
  setTabOrder(cmdPreview, cmdPrint);
}

// Keeps its own copy of the inputs, so later redraws for new choices need nothing from the caller.
void frmBirthChart::ShowReading(const ChartInputs& inputs) {
  inputs_ = inputs;
  setWindowTitle(inputs.name.trimmed().isEmpty() ? tr("Birth Chart")
                                                 : tr("Birth Chart: %1").arg(inputs.name));
  Redraw();
}

// Does nothing until ShowReading has stored inputs. Otherwise it recomputes the chart and replaces
// wheel_, trueSky_ and svg_, which every later paint, save and print uses.
void frmBirthChart::Redraw() {
  if (!inputs_) {
    return;
  }
  const auto sky = static_cast<wheel::WheelSky>(cboSky->currentData().toInt());
  DrawnChart drawn =
      DrawChart(*inputs_, {sky, static_cast<sky::HouseSystem>(cboHouses->currentData().toInt())});
  wheel_ = std::move(drawn.wheel);
  trueSky_ = std::move(drawn.sky);
  QStringList notes;
  if (!drawn.error.isEmpty()) {
    notes << drawn.error;
  }
  // What is missing is houses for the true sky and the ascendant for the model, so the label
  // follows the sky chosen.
  if (!wheel_.missing.empty()) {
    notes << (sky == wheel::WheelSky::True ? tr("No houses: %1") : tr("No ascendant: %1"))
                 .arg(Text(wheel_.missing));
  }
  for (const std::string& note : wheel_.notes) {
    notes << Text(note);
  }
  lblNotes->setText(notes.join(QLatin1Char('\n')));
  // The label is hidden when there are no notes, and then keeps a fixed name.
  lblNotes->setAccessibleName(notes.isEmpty() ? tr("Notes") : notes.join(QStringLiteral("; ")));
  lblNotes->setVisible(!notes.isEmpty());
  svg_ = QByteArray::fromStdString(wheel::WheelSvg(wheel_));

  // What a screen reader hears of the wheel: every body, then the angles.
  QStringList read;
  // Whole degrees into the sign: 622 minutes into a sign reads as 10 degrees.
  for (const wheel::WheelBody& body : wheel_.bodies) {
    QString line = tr("%1 in %2, %3 degrees")
                       .arg(Text(body.name), Text(sky::SignName(sky::SignOf(body.longitude))))
                       .arg(sky::MinutesIntoSign(body.longitude) / 60);
    if (body.retrograde) {
      line += tr(", retrograde");
    }
    if (body.house) {
      line += tr(", house %1").arg(*body.house);
    }
    read << line;
  }
  // An absent angle adds nothing to the description.
  const auto angle = [&](const QString& name, const std::optional<double>& longitude) {
    if (longitude) {
      read << tr("%1 in %2, %3 degrees")
                  .arg(name, Text(sky::SignName(sky::SignOf(*longitude))))
                  .arg(sky::MinutesIntoSign(*longitude) / 60);
    }
  };
  angle(tr("Ascendant"), wheel_.ascendant);
  angle(tr("Midheaven"), wheel_.midheaven);
  picWheel->Show(svg_, tr("Birth chart wheel: %1").arg(Text(wheel::SkyTitle(sky))),
                 read.join(QStringLiteral("; ")));
  // Runs last, because it reads the wheel_ and trueSky_ just stored.
  FillTables();
}

// Both tables are emptied first, so refilling never duplicates rows. The true sky's own positions
// are preferred to the wheel's bodies when there are any. The angles follow the bodies, without a
// house or an R.
void frmBirthChart::FillTables() {
  grdBodies->setRowCount(0);
  grdAspects->setRowCount(0);
  const auto row = [this](const QString& name, double longitude, const std::optional<int>& house,
                          bool retrograde) {
    AddRow(grdBodies, {name, Text(sky::SignName(sky::SignOf(longitude))),
                       DegreesAndMinutes(sky::MinutesIntoSign(longitude)),
                       house ? QString::number(*house) : QString(),
                       retrograde ? QStringLiteral("R") : QString()});
  };
  if (trueSky_) {
    for (const sky::BodyPosition& body : trueSky_->bodies) {
      row(Text(sky::BodyName(body.body)), body.longitude, body.house, body.retrograde);
    }
  } else {
    for (const wheel::WheelBody& body : wheel_.bodies) {
      row(Text(body.name), body.longitude, body.house, body.retrograde);
    }
  }
  if (wheel_.ascendant) {
    row(tr("Ascendant"), *wheel_.ascendant, std::nullopt, false);
  }
  if (wheel_.midheaven) {
    row(tr("Midheaven"), *wheel_.midheaven, std::nullopt, false);
  }
  for (const sky::Aspect& aspect : wheel_.aspects) {
    // The orb is in degrees and is rounded to whole minutes: 2.51 degrees is 150.6, then 151
    // minutes, shown as "2°31'".
    AddRow(grdAspects, {Text(aspect.a), Text(aspect.aspect), Text(aspect.b),
                        DegreesAndMinutes(static_cast<int>(std::lround(aspect.orb * 60.0))),
                        aspect.applying ? tr("applying") : tr("separating")});
  }
}

// With no bodies there is nothing to save, for example when the true sky failed.
void frmBirthChart::SaveAs() {
  if (svg_.isEmpty() || wheel_.bodies.empty()) {
    return;
  }
  constexpr std::array<wheel::PictureFormat, 2> kFormats = {wheel::PictureFormat::Svg,
                                                            wheel::PictureFormat::Png};
  const auto ending = [](wheel::PictureFormat format) {
    return QStringList{QString::fromLatin1(wheel::ExtensionOf(format).data())};
  };
  // The filters are given in the order of kFormats, so the index of the chosen filter picks the
  // format.
  const std::optional<SavePlace> place =
      ChooseSavePlace(files_, this, tr("Save the chart as"), inputs_ ? inputs_->name : QString(),
                      tr("Velmorix chart"),
                      {{tr("SVG picture (*.svg)"), ending(kFormats[0])},
                       {tr("PNG picture (*.png)"), ending(kFormats[1])}});
  if (!place) {
    return;
  }
  const QString& path = place->path;
  const wheel::PictureFormat format = kFormats[static_cast<std::size_t>(place->type)];
  const int size = format == wheel::PictureFormat::Png ? txtPictureSize->value() : 1000;
  // A pipe that no program reads is refused: waiting for a reader would freeze the window.
  if (const std::optional<std::string> reason = wheel::WriteWheelPicture(
          wheel_, path.toStdString(), format, size, richtext::UnreadPipe::Refuse)) {
    messages_.Show(this,
                   tr("The chart could not be saved as %1.\n%2.")
                       .arg(QDir::toNativeSeparators(path), QString::fromStdString(*reason)),
                   MessageBoxes::Icon::Exclamation);
  }
}

// Paints the stored title and SVG onto one page. The drawing area starts at the origin and has the
// size of the printable rectangle at the printer's resolution.
void frmBirthChart::PaintPage(QPrinter* printer) const {
  QPainter painter(printer);
  const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
  const QRectF area(0, 0, page.width(), page.height());
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(12);
  painter.setFont(font);
  // "Name – sky" when a name is set, otherwise the sky's title alone.
  const QString title =
      (inputs_ && !inputs_->name.trimmed().isEmpty() ? inputs_->name + QStringLiteral(" \u2013 ")
                                                     : QString()) +
      Text(wheel::SkyTitle(wheel_.sky));
  // Two text lines high; the wheel fills the rest of the page below it.
  const QRectF titleBox(area.left(), area.top(), area.width(),
                        painter.fontMetrics().height() * 2.0);
  painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop, title);
  wheel::DrawWheel(painter, area.adjusted(0, titleBox.height(), 0, 0), svg_);
}

// No selection is offered, since the whole chart is one page. The dialog's cancel ends quietly,
// and only a failed print is reported.
void frmBirthChart::Print() {
  QPrinter printer;
  if (!printing_.ChoosePrinter(this, printer, false)) {
    return;
  }
  if (!PrintPages(printer, [this](QPrinter* pages) { PaintPage(pages); })) {
    messages_.Show(this, QStringLiteral("An error occurred whilst printing"),
                   MessageBoxes::Icon::Critical);
  }
}

// The preview paints through the same PaintPage as printing, so both show the same page.
void frmBirthChart::Preview() {
  QPrinter printer;
  printing_.Preview(this, printer, [this](QPrinter* pages) { PaintPage(pages); });
}

BirthChartPresenter::BirthChartPresenter(MessageBoxes& messages, Printing& printing,
                                         FileChooser& files)
    : messages_(messages), printing_(printing), files_(files) {}

// A window is only made when none is open. The choices and the remember callback are only used
// then, and later calls while it is open ignore them. Deletion on close clears the QPointer, so
// the next Show builds a fresh window. The window is the connection's context, so the callback
// goes with it.
void BirthChartPresenter::Show(QWidget* owner, const ChartInputs& inputs, ChartChoices choices,
                               Remember remember) {
  if (!window_) {
    window_ = new frmBirthChart(messages_, printing_, files_, choices, owner);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window_, &frmBirthChart::choicesChanged, window_, std::move(remember));
  }
  window_->ShowReading(inputs);
  window_->show();
  window_->raise();
  window_->activateWindow();
  // Focus goes to the wheel, so that a screen reader starts with the chart's description.
  window_->picWheel->setFocus();
}

// A closed window is not reopened; a reading that arrives while none is open is dropped.
void BirthChartPresenter::Follow(const ChartInputs& inputs) {
  if (window_) {
    window_->ShowReading(inputs);
  }
}

}  // namespace velmorix::ui
