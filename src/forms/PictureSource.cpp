/*
 * Three hidden PictureSource implementations each keep only a name and call the content loaders
 * when read() is called. The factories return them as unique_ptr, so callers see only the
 * interface. Only NamedPicture reports size() without decoding; the other two keep the empty
 * default.
 */
#include "PictureSource.h"

#include "content/Illustrations.h"
#include "content/Pictures.h"
#include "text/GbText.h"

namespace forms {

namespace {

class NamedPicture : public PictureSource {
public:
    explicit NamedPicture(const QString &name) : name_(name) {}
    QImage read() const override { return content::LoadPicture(name_); }
    // Taken from PictureSize, without loading the picture.
    QSize size() const override { return content::PictureSize(name_); }

private:
    QString name_;
};

class NamedPicture2x : public PictureSource {
public:
    explicit NamedPicture2x(const QString &name) : name_(name) {}
    // Asks for three bytes a pixel.
    QImage read() const override { return content::LoadPicture2x(name_, QImage::Format_RGB888); }

private:
    QString name_;
};

class SharpIllustration : public PictureSource {
public:
    explicit SharpIllustration(const text::GbText &name) : name_(name) {}
    QImage read() const override
    {
        // A default QImage is null, so the result stays null unless LoadIllustration2x fills it.
        QImage sharp;
        content::LoadIllustration2x(sharp, name_);
        return sharp;
    }

private:
    text::GbText name_;
};

}  // namespace

std::unique_ptr<PictureSource> namedPicture(const QString &name)
{
    return std::make_unique<NamedPicture>(name);
}

std::unique_ptr<PictureSource> namedPicture2x(const QString &name)
{
    return std::make_unique<NamedPicture2x>(name);
}

std::unique_ptr<PictureSource> sharpIllustration(const text::GbText &name)
{
    return std::make_unique<SharpIllustration>(name);
}

}  // namespace forms
