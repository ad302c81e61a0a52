#!/usr/bin/python
# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function
__metaclass__ = type


DOCUMENTATION = r'''
---
module: settings
short_description: Set Zentrovaxis options in ZENTROVA.INI
description:
  - Sets options of a C(ZENTROVA.INI), the settings file of Zentrovaxis, through
    C(zux set --json) on the managed host.
  - Every key and value is checked by zux exactly as the ZUX editor checks it; a
    refused value fails the task with zux's own (German) message, which names
    where the value came from, and nothing is written.
  - All or nothing; the file keeps its code page, layout and comment lines, and
    zux keeps the previous content as C(ZENTROVA.BAK) beside it.
  - The task is C(changed) exactly when a value or one of the file's attributes
    (I(mode), I(owner), I(group), the SELinux context, I(attributes)) changes.
    When every value is already as asked, the file is not touched (same bytes,
    time stamp and inode).
  - To read every value of a file, see M(zentrova.zux.settings_facts).
version_added: "2.80.0"
options:
  settings:
    description:
      - Key to value. Keys are written as in the file before C(=), in any letter
        case, with or without the padding dots (C(Mainboard), C(Diagnose COMX),
        C(Monitor über VESA-DDC ermitteln), C(DATEINAME1)).
      - Values are strings, as C(zux show) prints them, for example C(Ja),
        C(Nein), C(03F8), C(C000,0000-1000), C(1) to C(3), or a file name.
      - A YAML boolean (C(true), C(false), C(yes), C(no)) on a yes/no key is
        taken as C(Ja) or C(Nein).
      - Any other value that is not a string (a number, an empty value, a list)
        is refused, naming the key, because YAML has already changed it (an
        unquoted C(0x3f8) arrives as the number 1016, C(0370) as 248, an empty
        value as null). Quote such values.
      - Applied after I(src) and I(settings_file), so they have the last word.
    type: dict
  src:
    description:
      - A file whose values are all set, in any form that C(zux set --from)
        takes.
      - The C(KEY=VALUE) lines that C(zux show) prints (UTF-8; empty lines and
        lines that start with C(;) or C(#) are skipped), the JSON object of
        C(zux show --json), or another C(ZENTROVA.INI) (recognised by its
        header line and read as the editor reads it).
      - With a C(ZENTROVA.INI) of a reference PC, the file at I(path) gets every
        one of its values.
      - On the controller, looked for as M(ansible.builtin.copy) looks for its
        C(src) (a relative path in the role's or playbook's C(files/)), and
        carried over to the managed host for the task; a vaulted file is
        decrypted. With C(remote_src=true), a file on the managed host.
    type: path
  remote_src:
    description:
      - Whether I(src) is on the managed host rather than on the controller.
    type: bool
    default: false
  settings_file:
    description:
      - A file on the managed host whose values are all set; the same as I(src)
        with C(remote_src=true), kept for playbooks written before I(src).
    type: path
  backup:
    description:
      - Besides zux's C(ZENTROVA.BAK), which the next change replaces, keeps the
        previous file as C(PATH.PID.YYYY-MM-DD@HH:MM:SS~) beside it whenever the
        values change; every earlier copy stays.
notes:
  - When I(path) is a symbolic link, the values and the file attributes go to
    the file it points to.
  - In check mode zux runs with C(--dry-run) and reports what it would change;
    a change that the real run could not save (the file or its directory not
    writable for the user) fails in check mode too.
  - With C(--diff) the changed keys are shown before and after, one C(KEY=VALUE)
    line each, and the changed file attributes after them.
seealso:
  - module: zentrova.zux.settings_facts
  - module: ansible.builtin.copy
author:
  - ZUX developers (@zux)
extends_documentation_fragment:
  - zentrova.zux.zux
  - ansible.builtin.files
  - ansible.builtin.backup
  - ansible.builtin.action_common_attributes
  - ansible.builtin.action_common_attributes.flow
attributes:
  action:
    support: full
  async:
    support: none
  bypass_host_loop:
    support: none
  check_mode:
    support: full
  diff_mode:
    support: full
  platform:
    support: full
    platforms: posix
  safe_file_operations:
    support: full
    description: zux saves all or nothing, never a half-written file, and keeps a backup of the previous content.
  vault:
    support: full
    description: A vaulted I(src) on the controller is decrypted before it is carried over.
'''

EXAMPLES = r'''
- name: Switch the mainboard probe off and set the COM port to diagnose
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    settings:
      Mainboard: false
      Diagnose COMX: "03F8"
      DATEINAME1: 'C:\CONFIG.SYS'
    backup: true
    mode: '0640'
    group: zentrova

- name: Make every PC like the reference PC, from its ZENTROVA.INI on the controller
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    src: reference/ZENTROVA.INI

- name: Values from a file of zux show on the managed host, one option overridden
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    src: /etc/zentrova/standard.txt
    remote_src: true
    settings:
      Frequenzmessung: "Ja"
    executable: /usr/local/bin/zux
  register: zux

- name: Show what changed
  ansible.builtin.debug:
    var: zux.changes
  when: zux is changed
'''

RETURN = r'''
changes:
  description:
    - The keys whose values changed (in check mode, would change), in file order.
    - Empty, with a warning, when zux saved the file but could not print what changed.
    - File attributes are not listed here; they count in C(changed) and show in the diff.
  returned: success
  type: list
  elements: dict
  contains:
    key:
      description: The key as C(zux show --json) names it.
      type: str
      sample: Mainboard
    old:
      description: The value before.
      type: str
      sample: Ja
    new:
      description: The value after.
      type: str
      sample: Nein
  sample: [{"key": "Mainboard", "old": "Ja", "new": "Nein"}]
written:
  description: Whether zux wrote the file; false in check mode and when no value changed.
  returned: success
  type: bool
  sample: true
target:
  description: The file zux wrote when I(path) is a symbolic link, the link followed.
  returned: when zux wrote through a symbolic link
  type: str
  sample: /srv/shared/ZENTROVA.INI
backup_file:
  description: The copy of the previous file that I(backup) made.
  returned: when C(backup=true) and the file was written
  type: str
  sample: /srv/zentrova/ZENTROVA.INI.2817.2027-01-04@09:30:12~
code:
  description: The stable code by which zux names the trouble, as in its manual page.
  returned: failure, when zux gave one
  type: str
  sample: bad-value
rc:
  description: The exit code of zux.
  returned: failure
  type: int
  sample: 1
stderr_lines:
  description: What zux said on failure, one message a line.
  returned: failure
  type: list
  elements: str
  sample: ["zux set: settings: Diagnose COMX: 1016 (eine Zahl) abgelehnt: den Wert als Text in Anführungszeichen angeben (\"\" für leer)"]
'''

import json
import os
import tempfile

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.zentrova.zux.plugins.module_utils.zux import (
    EXECUTABLE_OPTION, EXIT_SAVED_OUTPUT_FAILED, PATH_OPTION, Zux, refuse_standard_input)

# zux names a values file in its messages as it was given; the values of the
# task are written to a file of this name, so that a message says where the
# refused value came from.
SETTINGS_NAME = 'settings'


def diff_text(changes, side):
    return ''.join('%s=%s\n' % (change['key'], change[side]) for change in changes)


def values_sources(module, workdir):
    """The --from arguments, in the order zux applies them, and the files made
    for them in workdir, where zux runs."""
    params = module.params
    args = []
    src = params['src']
    if src is not None:
        if not params['remote_src']:
            # Carried over from the controller by the action plugin into a
            # temporary folder, under its name there.
            name = os.path.basename(src)
            if name == SETTINGS_NAME:
                name = 'src_' + name
            os.symlink(src, os.path.join(workdir, name))
            args += ['--from', name]
        else:
            args += ['--from', os.path.abspath(src)]
    if params['settings_file'] is not None:
        args += ['--from', os.path.abspath(params['settings_file'])]
    if params['settings'] is not None:
        # As JSON, so that zux sees which values YAML did not leave as text.
        with open(os.path.join(workdir, SETTINGS_NAME), 'w') as f:
            json.dump(params['settings'], f, ensure_ascii=False)
        args += ['--from', SETTINGS_NAME]
    return args


def check_writable(module, path):
    """In check mode, fails where saving would: zux needs to write the file
    and to make its backup and temporary file in the directory."""
    target = os.path.realpath(path)
    directory = os.path.dirname(target)
    if not os.access(target, os.W_OK):
        module.fail_json(msg='%s: not writable for this user; the real run would fail' % path)
    if not os.access(directory, os.W_OK | os.X_OK):
        module.fail_json(msg='%s: its directory %s is not writable for this user; the real run would fail'
                         % (path, directory))


def main():
    module = AnsibleModule(
        argument_spec=dict(
            path=PATH_OPTION,
            settings=dict(type='dict'),
            src=dict(type='path'),
            remote_src=dict(type='bool', default=False),
            settings_file=dict(type='path'),
            backup=dict(type='bool', default=False),
            executable=EXECUTABLE_OPTION,
        ),
        required_one_of=[['settings', 'src', 'settings_file']],
        mutually_exclusive=[['src', 'settings_file']],
        add_file_common_args=True,
        supports_check_mode=True,
    )
    refuse_standard_input(module, 'path', 'src', 'settings_file')
    # zux runs in a folder of its own; a relative path is the module's.
    path = os.path.abspath(module.params['path'])

    zux = Zux(module)
    workdir = tempfile.mkdtemp(dir=module.tmpdir)
    args = ['set', '-f', path, '--json']
    if module.check_mode:
        args.append('--dry-run')
    args += values_sources(module, workdir)

    backup_file = None
    if module.params['backup'] and not module.check_mode:
        # Made before zux writes, dropped again when nothing was written.
        backup_file = module.backup_local(path)
    rc, out, err = zux.run(args, cwd=workdir)
    if rc == EXIT_SAVED_OUTPUT_FAILED:
        # The host did change; only the list of changes is lost.
        for line in err.splitlines():
            module.warn(line)
        result = dict(changes=[], written=True)
    else:
        if rc != 0 and backup_file:
            os.unlink(backup_file)
        result = zux.json_output(rc, out, err)
        # What the reader would have shown in a box (an address it replaced in
        # the file as it was) is no failure, but the user should see it.
        for line in err.splitlines():
            module.warn(line)
    changes = result['changes']
    if module.check_mode and changes:
        check_writable(module, path)
    if backup_file and not result['written']:
        os.unlink(backup_file)
        backup_file = None

    file_args = module.load_file_common_arguments(module.params, path=os.path.realpath(path))
    attribute_diff = {}
    changed = module.set_fs_attributes_if_different(file_args, bool(changes) or result['written'],
                                                    diff=attribute_diff)

    response = dict(changed=changed, changes=changes, written=result['written'])
    if 'target' in result:
        response['target'] = result['target']
    if backup_file:
        response['backup_file'] = backup_file
    if module._diff:
        diffs = [dict(before=diff_text(changes, 'old'), after=diff_text(changes, 'new'),
                      before_header=path, after_header=path)]
        if attribute_diff:
            diffs.append(dict(attribute_diff, before_header=path, after_header=path))
        response['diff'] = diffs
    module.exit_json(**response)


if __name__ == '__main__':
    main()
